#pragma once
// Scores per game mode: the top list of a mode and posting a score. Base address: the functions
// host + "/leaderboard"; header "cloudToken" with the shared token.
#include "game/core/services/GetGameModeLeaderboardResponse.h"
#include "game/core/services/PostGameModeScoreResponse.h"
#include "game/online/backend/BackendClientBase.h"
#include "game/online/backend/BackendMessages.h"

namespace game {

/// The leaderboard client.
class LeaderboardClient : public BackendClientBase {
public:
    using BackendClientBase::BackendClientBase;
    /// GET base + "/" with the query "os", "deviceId", "gamePackageId", "gameModeName".
    void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                std::function<void(const GetGameModeLeaderboardResponse&)> onSuccess,
                                std::function<void()> onFailed);
    /// POST base + "/player" with the request as body.
    void PostGameModeScore(const PostGameModeScoreRequest& request,
                           std::function<void(const PostGameModeScoreResponse&)> onSuccess,
                           std::function<void()> onFailed);
    /// The functions host + "/leaderboard".
    static std::string BaseAddress();
};

} // namespace game
