/*
 * Builds the two leaderboard requests: the constructors fill in the device or player identity, so
 * the caller sets just the mode, and the score for a post, before the request is turned into query
 * pairs or a JSON body.
 */
#include "game/progression/leaderboards/LeaderboardRequests.h"

#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"

#include <nlohmann/json.hpp>

namespace game::leaderboards {

GetGameModeLeaderboardRequest::GetGameModeLeaderboardRequest()
    : deviceId(GamePlayer::DeviceUniqueIdentifier()),
      gamePackageId(GamePlayer::CurrentPlayer().gamePackageId) {}

// Sets number and name from one value so that they cannot disagree. Without this call the name
// stays empty.
void GetGameModeLeaderboardRequest::SetGameMode(GameMode mode) {
    gameMode = static_cast<std::int32_t>(mode);
    gameModeName = GameModeName(mode);
}

std::vector<std::pair<std::string, std::string>> GetGameModeLeaderboardRequest::GetQueryParameters() const {
    return {
        {"os", os}, {"deviceId", deviceId}, {"gamePackageId", gamePackageId}, {"gameModeName", gameModeName}};
}

PostGameModeScoreRequest::PostGameModeScoreRequest() : player(GamePlayer::CurrentPlayer()) {
    // The identity is taken once per run, but the name can change at any time: read it per request.
    player.name = PlayerDataSections::Instance().GetProfileData().GetPlayerName();
}

void PostGameModeScoreRequest::SetGameMode(GameMode mode) {
    gameMode = static_cast<std::int32_t>(mode);
    gameModeName = GameModeName(mode);
}

std::string PostGameModeScoreRequest::ToJsonBody() const {
    nlohmann::ordered_json j;
    j["gameModeName"] = gameModeName;
    j["gameMode"] = gameMode;
    nlohmann::ordered_json p;
    to_json(p, player);
    j["player"] = p;
    j["score"] = score;
    // Writes the body on one line, in insertion order. Invalid UTF-8, for example in a player's
    // name, is replaced instead of making dump throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace game::leaderboards
