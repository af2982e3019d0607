#pragma once
// What the leaderboards need of the backend: a mode's top list and a posted score, each answered
// once, later, on the main thread, with the board's entries or a failure. The game runs on the
// local implementation (LocalLeaderboardBackend) until a network client is plugged in.

#include "game/core/services/LeaderboardPlayer.h"
#include "game/progression/leaderboards/LeaderboardRequests.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace game::leaderboards {

/// The board's entries, or nothing for a failure.
using LeaderboardAnswer = std::function<void(std::optional<std::vector<LeaderboardPlayer>>)>;

/// The leaderboard endpoints.
class ILeaderboardBackend {
public:
    virtual ~ILeaderboardBackend() = default;
    /// GET "/" with the request's query parameters.
    virtual void GetGameModeLeaderboard(const GetGameModeLeaderboardRequest& request,
                                        LeaderboardAnswer answer) = 0;
    /// POST "/player" with the request's JSON body.
    virtual void PostGameModeScore(const PostGameModeScoreRequest& request, LeaderboardAnswer answer) = 0;
};

/// Reads an HTTP answer of either endpoint: the entries of a 2xx answer whose body is a JSON object
/// with a "topPlayers" array; nothing (logged) for any other status, a body that does not parse,
/// or one without that array.
std::optional<std::vector<LeaderboardPlayer>> ParseLeaderboardAnswer(int status, std::string_view body);

} // namespace game::leaderboards
