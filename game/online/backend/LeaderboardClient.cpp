/*
 * Builds the two leaderboard calls and hands each one's routine to SendRequest with the response
 * type to read, a label and the caller's callbacks. Both calls read the host and the shared token
 * from the current settings at the moment they are made.
 */
#include "game/online/backend/LeaderboardClient.h"

#include "game/online/backend/BackendSettings.h"

namespace game {

std::string LeaderboardClient::BaseAddress() {
    return BackendSettings::Current().functionsHost + "/leaderboard";
}

void LeaderboardClient::GetGameModeLeaderboard(
    const GetGameModeLeaderboardRequest& request,
    std::function<void(const GetGameModeLeaderboardResponse&)> onSuccess, std::function<void()> onFailed) {
    // With calls disabled neither callback runs, so a caller must not wait for one.
    if (!CallsEnabled()) return;
    TextPairs query{{"os", request.os},
                    {"deviceId", request.deviceId},
                    {"gamePackageId", request.gamePackageId},
                    {"gameModeName", request.gameModeName}};
    // The token travels as a header and not in the query, which also makes HttpClient keep
    // redirects within the same origin.
    SendRequest<GetGameModeLeaderboardResponse>(
        http().Get(BaseAddress() + "/", {{"cloudToken", BackendSettings::Current().sharedToken}}, query),
        "leaderboard GET /", std::move(onSuccess), std::move(onFailed));
}

void LeaderboardClient::PostGameModeScore(const PostGameModeScoreRequest& request,
                                          std::function<void(const PostGameModeScoreResponse&)> onSuccess,
                                          std::function<void()> onFailed) {
    if (!CallsEnabled()) return;
    SendRequest<PostGameModeScoreResponse>(
        http().Post(BaseAddress() + "/player", request.ToJson(),
                    {{"cloudToken", BackendSettings::Current().sharedToken}}),
        "leaderboard POST /player", std::move(onSuccess), std::move(onFailed));
}

} // namespace game
