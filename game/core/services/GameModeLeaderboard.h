#pragma once
// The shape both leaderboard answers share: the mode whose board it is and its entries, in the order
// the backend sends them. Answers come from the network, so reading never throws: a value that is not
// an object or has no "topPlayers" list gives no record, a mistyped member keeps its default, an
// entry that is not an object is skipped.

#include "game/core/services/LeaderboardPlayer.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace game {

/// One per-mode leaderboard.
struct GameModeLeaderboard {
    /// The game mode (GameMode value) whose board this is.
    std::int32_t gameMode = 0;
    /// The board's entries.
    std::vector<LeaderboardPlayer> topPlayers;

    /// gameMode.
    std::int32_t GameMode() const { return gameMode; }
    /// topPlayers.
    const std::vector<LeaderboardPlayer>& TopPlayers() const { return topPlayers; }

protected:
    /// Fills the fields from a JSON object; false (logged) when the value is not an object or has no
    /// "topPlayers" list.
    bool ReadFrom(const nlohmann::json& json, const char* context);
};

/// JSON form: "gameMode", "topPlayers".
void to_json(nlohmann::ordered_json& j, const GameModeLeaderboard& board);

} // namespace game
