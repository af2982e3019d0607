#pragma once
// Conditions made of other conditions: all or any of a list (MultipleFilter), all of a list with
// challenge texts (CombinedFilter), and any of several such lists (OrFilter).

#include "game/progression/achievements/AchievementFilter.h"

#include <vector>

namespace game {

/// How a MultipleFilter joins its targets.
enum class ConditionMode : int { AND = 0, OR = 1 };

/// All (AND) or any (OR) of the targets; an empty list accepts nothing.
class MultipleFilter : public BaseAchievementFilter, public IKeyworkFilter {
public:
    /// How the targets are joined.
    ConditionMode conditionMode = ConditionMode::AND;
    /// The joined conditions.
    std::vector<FilterPtr> targets;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override { return {}; }
    bool IsAvatarAchievementFilter() const override { return filters::AnyAvatar(targets); }
    /// The picture of the first target that has one.
    std::string Icon() const { return filters::IconOf(targets); }
    std::string ReplaceKeywords(std::string text) const override;
};

/// Every condition of the list; an empty list accepts everything.
class CombinedFilter : public BaseAchievementFilter, public IChallengeFilter {
public:
    /// The conditions, asked in order while each accepts.
    std::vector<FilterPtr> filters;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    /// The conditions' descriptions joined by " & ".
    std::string Description() const override;
    /// True when any challenge condition of the list is broken.
    bool IsBroken(const MatchRecorder& record) const override;
    std::string GetProgressText(const MatchRecorder& record) const override;
    std::string GetRequirementText(const AchievementCheckContext& context) override;
};

/// Any of the combined conditions; an empty list accepts nothing and is broken by every record.
class OrFilter : public BaseAchievementFilter, public IChallengeFilter {
public:
    /// The alternatives, asked in order until one accepts.
    std::vector<std::shared_ptr<CombinedFilter>> orCollection;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
    /// True only when every alternative is broken.
    bool IsBroken(const MatchRecorder& record) const override;
    std::string GetProgressText(const MatchRecorder& record) const override;
    std::string GetRequirementText(const AchievementCheckContext& context) override;
};

} // namespace game
