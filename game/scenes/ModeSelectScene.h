#pragma once
// The mode-select scene: the mode buttons, the story week panel with its map, and the free-play
// list with its tabs, search and song options.

namespace game {

/// Registers the scene under the mode-select name and the level-select names that lead to it.
void RegisterModeSelectScene();

} // namespace game
