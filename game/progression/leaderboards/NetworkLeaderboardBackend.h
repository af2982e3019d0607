#pragma once
// The leaderboards over the backend's leaderboard client: used whenever a backend host is set, so a
// score posted on the result screen reaches the server and its top list comes back from it.

#include "game/progression/leaderboards/ILeaderboardBackend.h"

namespace game::leaderboards {

class NetworkLeaderboardBackend final : public ILeaderboardBackend {
public:
    void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                LeaderboardAnswer answer) override;
    void PostGameModeScore(const PostGameModeScoreRequest& request, LeaderboardAnswer answer) override;
};

} // namespace game::leaderboards
