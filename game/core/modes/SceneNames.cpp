/*
 * Builds the scene names that depend on the configuration once, then hands out references to the
 * kept strings. The accessors all go through Names, while the two builder functions work from
 * their version argument alone and leave the kept names untouched.
 */
#include "game/core/modes/SceneNames.h"

#include "game/core/config/GameConfig.h"

#include <fmt/format.h>

namespace game {
namespace {
struct Fixed {
    SceneNames::ModeSelectScenes modeSelect;
    std::string gameResult;
};

const Fixed& Names() {
    // Initialised on the first call, so both versions must be loaded into GameConfig before any
    // accessor runs; a later load does not change the names.
    static const Fixed names{SceneNames::ModeSelectScenesFor(GameConfig::MODE_SELECT_VERSION),
                             SceneNames::GameResultSceneFor(GameConfig::GAME_RESULT_VERSION)};
    return names;
}
} // namespace

SceneNames::ModeSelectScenes SceneNames::ModeSelectScenesFor(int version) {
    if (version < 1)
        return {"ModeSelect2",          "LevelSelect2", "LevelSelectLandscape",
                "LevelSelectTwoRallek", "Challenge",    "CharacterSelect"};
    // The sum is taken in 64 bits: the version comes from the remote configuration.
    const std::string modeSelect = fmt::format("ModeSelect{}", static_cast<long long>(version) + 2);
    // One scene serves all six roles: version 1 gives "ModeSelect3" for each.
    return {modeSelect, modeSelect, modeSelect, modeSelect, modeSelect, modeSelect};
}

std::string SceneNames::GameResultSceneFor(int version) {
    // Version 0 gives "GameResult", version 2 "GameResult2".
    return version < 1 ? std::string("GameResult") : fmt::format("GameResult{}", version);
}

const std::string& SceneNames::SCENE_MODE_SELECT() {
    return Names().modeSelect.modeSelect;
}
const std::string& SceneNames::SCENE_LEVEL_SELECT() {
    return Names().modeSelect.levelSelect;
}
const std::string& SceneNames::SCENE_LEVEL_SELECT_LANDSCAPE() {
    return Names().modeSelect.levelSelectLandscape;
}
const std::string& SceneNames::SCENE_LEVEL_SELECT_TWO_RALLEK() {
    return Names().modeSelect.levelSelectTwoRallek;
}
const std::string& SceneNames::SCENE_CHALLENGE() {
    return Names().modeSelect.challenge;
}
const std::string& SceneNames::SCENE_LEVEL_SELECT_CHARACTER_TEST() {
    return Names().modeSelect.levelSelectCharacterTest;
}
const std::string& SceneNames::SCENE_GAME_RESULT() {
    return Names().gameResult;
}

} // namespace game
