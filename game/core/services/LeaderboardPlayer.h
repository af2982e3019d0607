#pragma once
// One entry of a per-mode leaderboard as the backend sends it: a player identity with a score.

#include "game/core/services/GamePlayer.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace game {

/// A leaderboard entry.
class LeaderboardPlayer : public GamePlayer {
public:
    /// An empty entry (no name, no ids, score 0).
    LeaderboardPlayer() : GamePlayer({}, {}, {}) {}
    /// The entry's score.
    std::int32_t score = 0;
};

/// JSON form: "name", "playerId", "gamePackageId", "score".
void to_json(nlohmann::ordered_json& j, const LeaderboardPlayer& player);
/// Reads an entry forgivingly: missing or mistyped members keep their defaults.
void from_json(const nlohmann::json& j, LeaderboardPlayer& player);

} // namespace game
