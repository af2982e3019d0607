#pragma once
// The backend's answer to a leaderboard request for one game mode.

#include "game/core/services/GameModeLeaderboard.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace game {

/// The backend's answer to a leaderboard request for one game mode.
struct GetGameModeLeaderboardResponse : GameModeLeaderboard {
    /// Reads the answer; empty (logged) when it is not a JSON object.
    static std::optional<GetGameModeLeaderboardResponse> FromJson(const nlohmann::json& json);
};

} // namespace game
