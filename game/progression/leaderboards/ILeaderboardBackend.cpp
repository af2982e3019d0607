/*
 * Turns an HTTP-like status and a JSON body into leaderboard entries by testing the status, then
 * the shape of the body, then converting entry by entry.
 */
#include "game/progression/leaderboards/ILeaderboardBackend.h"

#include "engine/debug/Log.h"

#include <nlohmann/json.hpp>

namespace game::leaderboards {

std::optional<std::vector<LeaderboardPlayer>> ParseLeaderboardAnswer(int status, std::string_view body) {
    if (status < 200 || status > 299) {
        ENGINE_LOG_WARN("leaderboard: the backend answered {}", status);
        return std::nullopt;
    }
    // With exceptions switched off, a malformed body gives a discarded value, which is not an
    // object and so ends in the failure branch below instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    const auto players = json.is_object() ? json.find("topPlayers") : json.end();
    if (!json.is_object() || players == json.end() || !players->is_array()) {
        ENGINE_LOG_WARN("leaderboard: the answer has no topPlayers list");
        return std::nullopt;
    }
    std::vector<LeaderboardPlayer> list;
    for (const nlohmann::json& entry : *players) {
        // An element that is not an object is skipped, so [{...}, 5] gives one entry; an empty
        // array gives an empty list, not a failure.
        if (!entry.is_object()) continue;
        LeaderboardPlayer player;
        from_json(entry, player);
        list.push_back(std::move(player));
    }
    return list;
}

} // namespace game::leaderboards
