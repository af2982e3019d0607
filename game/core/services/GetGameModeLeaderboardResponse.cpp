/*
 * Fills a local record through the inherited ReadFrom, so a failed read yields nullopt, not a
 * partly filled board.
 */
#include "game/core/services/GetGameModeLeaderboardResponse.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<GetGameModeLeaderboardResponse>
GetGameModeLeaderboardResponse::FromJson(const nlohmann::json& json) {
    GetGameModeLeaderboardResponse answer;
    if (!answer.ReadFrom(json, "GetGameModeLeaderboardResponse")) return std::nullopt;
    return answer;
}

} // namespace game
