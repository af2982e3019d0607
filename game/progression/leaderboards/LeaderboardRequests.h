#pragma once
// The two leaderboard requests: the top list of a mode (sent as query parameters) and a posted
// score (sent as a JSON body naming the current player).

#include "game/core/modes/GameMode.h"
#include "game/core/services/GamePlayer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game::leaderboards {

/// Asks for a mode's top list.
struct GetGameModeLeaderboardRequest {
    std::string deviceId;
    std::string gamePackageId;
    std::string os = "android";
    std::string gameModeName;
    std::int32_t gameMode = 0;

    /// A request from this device.
    GetGameModeLeaderboardRequest();
    /// Sets gameMode and its name.
    void SetGameMode(GameMode mode);
    /// "os", "deviceId", "gamePackageId", "gameModeName", in that order (gameMode is not sent).
    std::vector<std::pair<std::string, std::string>> GetQueryParameters() const;
};

/// Posts the player's score to a mode's list.
struct PostGameModeScoreRequest {
    std::string gameModeName;
    std::int32_t gameMode = 0;
    GamePlayer player;
    std::int32_t score = 0;

    /// A request of the current player; the name is the profile's as it stands now.
    PostGameModeScoreRequest();
    /// Sets gameMode and its name.
    void SetGameMode(GameMode mode);
    /// The JSON body: "gameModeName", "gameMode", "player" {"name", "playerId", "gamePackageId"}, "score".
    std::string ToJsonBody() const;
};

} // namespace game::leaderboards
