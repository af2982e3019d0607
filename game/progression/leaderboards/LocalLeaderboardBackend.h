#pragma once
// A leaderboard backend on this machine: each mode keeps every player's best posted score in
// memory for the run and answers the 100 best, highest first. Used when no backend host is
// configured; it answers through the same path as the network client (an HTTP-like status and
// JSON body), so the reading rules are the ones a real answer meets.

#include "game/progression/leaderboards/ILeaderboardBackend.h"

#include <map>
#include <string>

namespace game::leaderboards {

/// In-memory leaderboard backend.
class LocalLeaderboardBackend : public ILeaderboardBackend {
public:
    void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                LeaderboardAnswer answer) override;
    void PostGameModeScore(const PostGameModeScoreRequest& request, LeaderboardAnswer answer) override;

private:
    std::string BoardBody(const std::string& gameModeName, int gameMode) const;
    std::map<std::string, std::map<std::string, LeaderboardPlayer>> boards_;
};

} // namespace game::leaderboards
