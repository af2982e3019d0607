#pragma once
// The challenge road map: every challenge, owned here, and the first one. Read from its packaged
// JSON form: {"start": id, "challenges": [{"id", "next": [ids], "challengeAchievements": [...]}]}.
// Bad entries are logged and left out; a "next" id that names no challenge is dropped.

#include "game/progression/BaseChallenge.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// The road map of challenges.
struct ChallengeRoadMap {
    /// The packaged road map of the game.
    static constexpr std::string_view DEFAULT_RESOURCE_PATH = "challenges/ChallengeRoadMap";

    /// Every challenge of the map.
    std::vector<std::shared_ptr<BaseChallenge>> challenges;
    /// The first challenge; null for an empty map.
    std::shared_ptr<BaseChallenge> start;

    /// The challenge with the id; null for none.
    std::shared_ptr<BaseChallenge> Find(std::string_view id) const;
    /// Reads a map from JSON text; an empty map (logged) when it cannot be read.
    static std::shared_ptr<ChallengeRoadMap> FromJsonText(std::string_view text);
    /// The packaged map, read once per run.
    static std::shared_ptr<ChallengeRoadMap> Load(std::string_view resourcePath = DEFAULT_RESOURCE_PATH);
};

} // namespace game
