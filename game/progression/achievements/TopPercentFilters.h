#pragma once
// Conditions on the game's rating among all players. A duel game has no rating and never passes.

#include "game/progression/achievements/AchievementFilter.h"

namespace game {

/// The game ranks in the better `rating` percent of players.
class TopPercentFilter : public BaseAchievementFilter, public IChallengeFilter {
public:
    float rating = 0;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
    bool IsBroken(const MatchRecorder&) const override { return false; }
    /// Always in the fail colour: the rating is known only at the end.
    std::string GetProgressText(const MatchRecorder& record) const override;
    std::string GetRequirementText(const AchievementCheckContext& context) override;
};

/// The game ranks in the best 1 percent.
class MaxTopPercentFilter : public BaseAchievementFilter, public IChallengeFilter {
public:
    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    std::string Description() const override;
    bool IsBroken(const MatchRecorder&) const override { return false; }
    std::string GetProgressText(const MatchRecorder& record) const override;
    std::string GetRequirementText(const AchievementCheckContext& context) override;
};

/// True for the record of a duel game, which has no rating.
bool IsDuelRecord(const MatchRecorder& record);

} // namespace game
