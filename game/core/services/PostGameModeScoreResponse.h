#pragma once
// The backend's answer to a posted score: the updated board of the mode.

#include "game/core/services/GameModeLeaderboard.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace game {

/// The backend's answer to a posted score: the updated board of the mode.
struct PostGameModeScoreResponse : GameModeLeaderboard {
    /// Reads the answer; empty (logged) when it is not a JSON object.
    static std::optional<PostGameModeScoreResponse> FromJson(const nlohmann::json& json);
};

} // namespace game
