#include "game/core/audio/MenuMusicScenes.h"

#include "game/core/config/GameConfig.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

std::vector<std::string> MenuMusicSceneNames() {
    const int version = GameConfig::MODE_SELECT_VERSION;
    const bool inModeSelect = version >= 1;
    const std::string modeSelect =
        inModeSelect ? fmt::format("ModeSelect{}", static_cast<long long>(version) + 2) : "ModeSelect2";
    auto own = [&](const char* name) { return inModeSelect ? modeSelect : std::string(name); };
    return {
        modeSelect,
        own("LevelSelect2"),
        own("LevelSelectLandscape"),
        own("LevelSelectTwoRallek"),
        "LevelSelectTilesHop",
        "LevelSelectShottingGame",
        own("CharacterSelect"),
        "LevelSelectCharTestSimulatorV2",
        own("Challenge"),
        "Leaderboard",
    };
}

bool IsMenuMusicScene(std::string_view sceneName) {
    const std::vector<std::string> names = MenuMusicSceneNames();
    return std::find(names.begin(), names.end(), sceneName) != names.end();
}

} // namespace game
