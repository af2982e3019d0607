#pragma once
// The menu scenes after whose load the menu music comes back (their names are SceneNames').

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
