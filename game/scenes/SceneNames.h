#pragma once
// Names under which the game's scenes are registered.

namespace game {
inline constexpr const char* SCENE_HOME = "Home";
} // namespace game
