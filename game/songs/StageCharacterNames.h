#pragma once
// How a stage's data names its characters: by the path of their objects under the stage
// ("bf", "characters/gf"). MapData turns the names into references when the stage wakes up.

#include "engine/res/Fields.h"

#include <string>
#include <vector>

namespace game {

/// The object paths of a stage's characters, by role.
struct StageCharacterNames {
    /// The player-side singer.
    std::string myPlayer;
    /// The opponent singer.
    std::string opPlayer;
    /// The partner; may be empty.
    std::string partnerPlayer;
    /// All player-side singers (for tagged notes).
    std::vector<std::string> myPlayers;
    /// All opponent singers.
    std::vector<std::string> opPlayers;
    /// All partner-role characters.
    std::vector<std::string> partnerPlayers;

    /// The data fields.
    static void describe(engine::res::Fields<StageCharacterNames>& f) {
        f.Field("myPlayer", &StageCharacterNames::myPlayer)
            .Field("opPlayer", &StageCharacterNames::opPlayer)
            .Field("partnerPlayer", &StageCharacterNames::partnerPlayer)
            .Field("myPlayers", &StageCharacterNames::myPlayers)
            .Field("opPlayers", &StageCharacterNames::opPlayers)
            .Field("partnerPlayers", &StageCharacterNames::partnerPlayers);
    }
};

} // namespace game
