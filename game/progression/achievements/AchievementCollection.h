#pragma once
// The list of achievements the game offers: the five built-in mode unlocks, then the packaged
// collection's entries. Judging walks only the ones not yet collected, so a collected
// achievement's conditions no longer count.

#include "game/progression/achievements/BaseAchievement.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// A collection of achievements.
class AchievementCollection {
public:
    /// The packaged collection of the game.
    static constexpr std::string_view DEFAULT_RESOURCE_PATH = "achievements/AchievementCollection";

    /// The collection's own entries.
    std::vector<AchievementPtr> allAchievements;

    /// Reads a collection from JSON text ({"allAchievements": [...]}); an empty collection (logged)
    /// when the text is not such an object.
    static std::shared_ptr<AchievementCollection> FromJsonText(std::string_view text);
    /// Loads a packaged collection once per run and keeps it (its in-memory counters live for the
    /// run); an empty collection (logged) when it is missing or unreadable.
    static std::shared_ptr<AchievementCollection> Load(std::string_view resourcePath = DEFAULT_RESOURCE_PATH);

    /// The built-in mode unlocks, freshly made, then the entries.
    std::vector<AchievementPtr> AllAchievements() const;
    /// AllAchievements that are not collected.
    std::vector<AchievementPtr> UncollectedAchievements() const;
    /// Judges the activity against every uncollected achievement and answers those it collected.
    std::vector<AchievementPtr> CheckAchievementEvent(const IGameActivity* activity) const;
};

} // namespace game
