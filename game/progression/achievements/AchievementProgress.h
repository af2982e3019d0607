#pragma once

namespace game {

/// How far an achievement's countable conditions have got: Current of Target.
struct AchievementProgress {
    /// The count to reach.
    int Target = 0;
    /// The count reached.
    int Current = 0;

    AchievementProgress() = default;
    /// Built as (current, target).
    AchievementProgress(int current, int target) : Target(target), Current(current) {}
    /// A new pair 0 of 0.
    static AchievementProgress Empty() { return {}; }
};

} // namespace game
