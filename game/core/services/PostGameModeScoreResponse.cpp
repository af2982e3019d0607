/*
 * Reads the reply to a posted score through the inherited ReadFrom and returns nullopt when that
 * fails.
 */
#include "game/core/services/PostGameModeScoreResponse.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<PostGameModeScoreResponse> PostGameModeScoreResponse::FromJson(const nlohmann::json& json) {
    PostGameModeScoreResponse answer;
    if (!answer.ReadFrom(json, "PostGameModeScoreResponse")) return std::nullopt;
    return answer;
}

} // namespace game
