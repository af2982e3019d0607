#include "game/core/modes/GameMode.h"

#include <array>
#include <string_view>

namespace game {

std::string GameModeName(GameMode mode) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "FreePlay",
        "StoryMode",
        "EventMode",
        "Challenge",
        "TilesHopFreePlay",
        "FreePlayShottingGame",
        "CharacterTest",
        "FreePlayNoteUp",
        "StoryModeNoteUp",
        "TwoRallek",
        "Food",
        "CharacterTestV2",
        "FreePlayLandscape",
        "FreePlayNoteUpLandscape",
    };
    const auto index = static_cast<std::int32_t>(mode);
    if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

} // namespace game
