#include "game/core/services/GameModeLeaderboard.h"

#include "engine/debug/Log.h"
#include "game/core/records/JsonFields.h"

#include <nlohmann/json.hpp>

namespace game {

bool GameModeLeaderboard::ReadFrom(const nlohmann::json& json, const char* context) {
    if (!json.is_object()) {
        ENGINE_LOG_WARN("{}: answer is not a JSON object ({})", context, json.type_name());
        return false;
    }
    ReadJsonField(json, "gameMode", gameMode, context);
    // A board without its list is no board: taking it would count a broken answer as a success
    // and store the player's best against nothing.
    const nlohmann::json* players = JsonMember(json, "topPlayers");
    if (!players || !players->is_array()) {
        ENGINE_LOG_WARN("{}: the answer has no 'topPlayers' list", context);
        return false;
    }
    for (const nlohmann::json& entry : *players) {
        if (!entry.is_object()) continue;
        LeaderboardPlayer player;
        from_json(entry, player);
        topPlayers.push_back(std::move(player));
    }
    return true;
}

void to_json(nlohmann::ordered_json& j, const GameModeLeaderboard& board) {
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    for (const LeaderboardPlayer& player : board.topPlayers) players.push_back(player);
    j = nlohmann::ordered_json{{"gameMode", board.gameMode}, {"topPlayers", std::move(players)}};
}

} // namespace game
