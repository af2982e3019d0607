/*
 * Converts leaderboard entries to and from JSON, leaving the identity part of the writing to
 * GamePlayer.
 */
#include "game/core/services/LeaderboardPlayer.h"

#include "game/core/records/JsonFields.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::ordered_json& j, const LeaderboardPlayer& player) {
    // The cast selects the base overload; without it this function would call itself endlessly. It
    // replaces all of j, so score must follow.
    to_json(j, static_cast<const GamePlayer&>(player));
    j["score"] = player.score;
}

void from_json(const nlohmann::json& j, LeaderboardPlayer& player) {
    ReadJsonField(j, "name", player.name, "leaderboard player");
    ReadJsonField(j, "playerId", player.playerId, "leaderboard player");
    ReadJsonField(j, "gamePackageId", player.gamePackageId, "leaderboard player");
    ReadJsonField(j, "score", player.score, "leaderboard player");
}

} // namespace game
