/*
 * Gathers the menu scene names for the configured mode-select version and tests a scene name
 * against them by exact, case-sensitive comparison.
 */
#include "game/core/audio/MenuMusicScenes.h"

#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"

#include <algorithm>

namespace game {

std::vector<std::string> MenuMusicSceneNames() {
    // Read at every call: the menu music follows the configuration as it is now.
    const SceneNames::ModeSelectScenes menus =
        SceneNames::ModeSelectScenesFor(GameConfig::MODE_SELECT_VERSION);
    // Two entries may hold the same name; this does no harm to the lookup, which stops at the
    // first match.
    return {
        menus.modeSelect,
        menus.levelSelect,
        menus.levelSelectLandscape,
        menus.levelSelectTwoRallek,
        SceneNames::SCENE_LEVEL_SELECT_TILES_HOP,
        SceneNames::SCENE_LEVEL_SELECT_SHOTTING_GAME,
        menus.levelSelectCharacterTest,
        SceneNames::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2,
        menus.challenge,
        SceneNames::SCENE_LEADERBOARD,
    };
}

bool IsMenuMusicScene(std::string_view sceneName) {
    // The list is built anew for each check, which costs a vector and its string copies.
    const std::vector<std::string> names = MenuMusicSceneNames();
    return std::find(names.begin(), names.end(), sceneName) != names.end();
}

} // namespace game
