#pragma once
// Conditions that count: every event that all their targets accept adds one, and the answer
// compares the count after the increase with `count`. The volatile kind counts in memory for the
// run; the other keeps its count in the achievement store under the achievement's id, so two
// counting conditions of one achievement share one counter.

#include "game/core/text/CompareMode.h"
#include "game/progression/achievements/AchievementFilter.h"

#include <vector>

namespace game {

/// Base of the counting conditions.
class BaseCountableFilter : public BaseAchievementFilter, public IKeyworkFilter {
public:
    /// The count compared with.
    int count = 0;
    /// How the count is compared.
    CompareMode compareModes = CompareMode::EQUALS;
    /// The conditions an event must meet to count.
    std::vector<FilterPtr> targets;

    /// Counts the event when every target accepts it and compares. Without an achievement id the
    /// condition logs and answers false without counting: the bus offers records again, and a
    /// raised error would let earlier counters grow on every offer.
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    /// Counting conditions have no words of their own; the targets' descriptions joined by " & ".
    std::string Description() const override;
    bool IsAvatarAchievementFilter() const override;
    /// The picture of the first target that has one.
    std::string Icon() const { return filters::IconOf(targets); }
    std::string ReplaceKeywords(std::string text) const override;

    /// Adds one to the count.
    virtual void IncreaseCount() = 0;
    /// The count so far.
    virtual int CurrentCount() const = 0;
};

/// Counts in memory; the count starts at 0 with every run.
class VolatineCountableFilter : public BaseCountableFilter {
public:
    /// The count so far.
    int currentCount = 0;

    AchievementProgress Progress() const override { return {currentCount, count}; }
    void IncreaseCount() override;
    int CurrentCount() const override { return currentCount; }
};

/// Counts in the achievement store under "AchievementCounterKey_" + the achievement id.
class NoneVolatineCountableFilter : public BaseCountableFilter {
public:
    AchievementProgress Progress() const override { return {CurrentCount(), count}; }
    void IncreaseCount() override;
    int CurrentCount() const override;
};

} // namespace game
