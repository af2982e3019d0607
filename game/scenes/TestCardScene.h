#pragma once

namespace game {
/// Registers "TestCard": sprites, world text in every language and UI widgets on one screen, for
/// checking a window or a headless frame at a glance.
void RegisterTestCardScene();
} // namespace game
