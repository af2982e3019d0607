#pragma once
// The menu scenes after whose load the menu music comes back. Their names follow the scene
// controller's naming: with a mode-select version of 1 or more the level selects, the character
// select and the challenge screen live inside the mode-select scene and carry its name.

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The ten menu scene names (mode select, the level selects, challenge, leaderboard), for the
/// configured mode-select version; duplicates are kept.
std::vector<std::string> MenuMusicSceneNames();
/// True when `sceneName` is one of MenuMusicSceneNames.
bool IsMenuMusicScene(std::string_view sceneName);

} // namespace game
