#pragma once
// The packaged templates of the skins that are built in code (note themes and their boxes, health
// bars, touch effects and combo texts), registered under the resource paths their collections name.

namespace game {

/// Registers every code-built skin template (again is harmless).
void RegisterSkinTemplates();

} // namespace game
