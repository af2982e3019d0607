/*
 * Copies each leaderboard request into the application client's own request type and joins the
 * client's success and failure callbacks into one answer. The request types share their names
 * across two namespaces, hence the ::game qualifier.
 */
#include "game/progression/leaderboards/NetworkLeaderboardBackend.h"

#include "game/online/backend/ApplicationClient.h"

#include <memory>
#include <utility>

namespace game::leaderboards {
namespace {
// One answer per request, whichever of the client's callbacks runs.
template <class Response>
std::pair<std::function<void(const Response&)>, std::function<void()>> Answered(LeaderboardAnswer answer) {
    // Both callbacks must be copyable and see the same state, so the answer sits behind a shared
    // pointer that lives as long as either of them.
    auto shared = std::make_shared<LeaderboardAnswer>(std::move(answer));
    auto ok = [shared](const Response& response) {
        // The exchange empties the slot before the answer is called, so a later or nested callback
        // finds it null and does nothing. An answer that was empty from the start is skipped by
        // the same test.
        if (*shared) std::exchange(*shared, nullptr)(response.TopPlayers());
    };
    auto failed = [shared] {
        if (*shared) std::exchange(*shared, nullptr)(std::nullopt);
    };
    return {ok, failed};
}
} // namespace

void NetworkLeaderboardBackend::GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                                       LeaderboardAnswer answer) {
    ::game::GetGameModeLeaderboardRequest sent;
    // The numeric mode is not copied, in line with the query parameters, which carry just the
    // name.
    sent.deviceId = request.deviceId;
    sent.gamePackageId = request.gamePackageId;
    sent.os = request.os;
    sent.gameModeName = request.gameModeName;
    auto [ok, failed] = Answered<GetGameModeLeaderboardResponse>(std::move(answer));
    ApplicationClient::Instance()->GetLeaderboardClient().GetGameModeLeaderboard(sent, ok, failed);
}

void NetworkLeaderboardBackend::PostGameModeScore(const PostGameModeScoreRequest& request,
                                                  LeaderboardAnswer answer) {
    ::game::PostGameModeScoreRequest sent;
    sent.gameModeName = request.gameModeName;
    sent.gameMode = request.gameMode;
    // The client's request has no player object, so the identity is spread over three fields.
    sent.playerName = request.player.name;
    sent.playerId = request.player.playerId;
    sent.playerGamePackageId = request.player.gamePackageId;
    sent.score = request.score;
    auto [ok, failed] = Answered<PostGameModeScoreResponse>(std::move(answer));
    ApplicationClient::Instance()->GetLeaderboardClient().PostGameModeScore(sent, ok, failed);
}

} // namespace game::leaderboards
