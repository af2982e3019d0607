/*
 * Stores posted scores in nested maps, by mode name and then by player id, and answers both calls
 * with a JSON body built from them and parsed back into entries. The answer runs before the call
 * returns.
 */
#include "game/progression/leaderboards/LocalLeaderboardBackend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game::leaderboards {

std::string LocalLeaderboardBackend::BoardBody(const std::string& gameModeName, int gameMode) const {
    std::vector<LeaderboardPlayer> players;
    // Looked up with find, so asking for a mode nobody has posted to gives an empty list and
    // creates no board.
    if (auto it = boards_.find(gameModeName); it != boards_.end())
        for (const auto& [id, player] : it->second) players.push_back(player);
    // The map yields players in id order and the stable sort keeps it for ties: "a" and "b" with
    // 50 each stay a, b. Sorting comes before the cut, so the lowest scores are dropped.
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    if (players.size() > 100) players.resize(100);
    nlohmann::ordered_json body;
    body["gameMode"] = gameMode;
    body["topPlayers"] = nlohmann::ordered_json::array();
    for (const LeaderboardPlayer& p : players) {
        nlohmann::ordered_json entry;
        to_json(entry, p);
        body["topPlayers"].push_back(entry);
    }
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalLeaderboardBackend::GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                                     LeaderboardAnswer answer) {
    if (answer) answer(ParseLeaderboardAnswer(200, BoardBody(request.gameModeName, request.gameMode)));
}

void LocalLeaderboardBackend::PostGameModeScore(const PostGameModeScoreRequest& request,
                                                LeaderboardAnswer answer) {
    auto& board = boards_[request.gameModeName];
    LeaderboardPlayer& entry = board[request.player.playerId];
    entry.name = request.player.name;
    entry.playerId = request.player.playerId;
    entry.gamePackageId = request.player.gamePackageId;
    // A lower post keeps the best: 200 after 300 leaves 300, though the name above is still
    // updated.
    entry.score = std::max(entry.score, request.score);
    if (answer) answer(ParseLeaderboardAnswer(200, BoardBody(request.gameModeName, request.gameMode)));
}

} // namespace game::leaderboards
