#pragma once
// Conditions on one counted value of a finished game: accuracy, COOL, GOOD and PERFECT counts,
// misses and score, each compared with its target. As challenge conditions they also tell when a
// running play can no longer meet them, and give a coloured requirement and progress line.

#include "game/core/text/CompareMode.h"
#include "game/progression/achievements/AchievementFilter.h"

#include <climits>

namespace game {

/// The shared rules of the compared-value conditions; T is the value's type.
template <class T>
class ComparedValueFilter : public BaseAchievementFilter, public IChallengeFilter {
public:
    /// How the game's value is compared with the target.
    CompareMode compareModes = CompareMode::LESS_THAN;

    AchievementProgress Progress() const override { return AchievementProgress::Empty(); }
    bool CheckAchievementEvent(const IActivityInfo* event) override;
    /// Translated name, the sign in the fail colour, the target.
    std::string Description() const override;
    /// LESS_THAN: broken once the value reaches the target; EQUALS: once it passes it; MORE_THAN:
    /// never (the value can still grow).
    bool IsBroken(const MatchRecorder& record) const override;
    std::string GetProgressText(const MatchRecorder& record) const override;
    std::string GetRequirementText(const AchievementCheckContext& context) override;

protected:
    /// The English name of the value ("Miss").
    virtual std::string_view ValueName() const = 0;
    /// The target of the condition.
    virtual T Target() const = 0;
    /// The value of a record.
    virtual T ValueOf(const MatchRecorder& record) const = 0;
    /// The line "<color=c>Name sign target: value</color>", with `unit` after both numbers.
    std::string Line(bool met, T value, std::string_view unit) const;
};

/// Accuracy in percent; never broken while playing.
class AccuracyFilter : public ComparedValueFilter<float> {
public:
    float accuracy = 0;
    bool IsBroken(const MatchRecorder&) const override { return false; }
    std::string GetProgressText(const MatchRecorder& record) const override;

protected:
    std::string_view ValueName() const override { return "Accuracy"; }
    float Target() const override { return accuracy; }
    float ValueOf(const MatchRecorder& record) const override { return record.Accuracy; }
};

/// COOL judgements.
class CoolFilter : public ComparedValueFilter<int> {
public:
    int cool = 0;

protected:
    std::string_view ValueName() const override { return "Cool"; }
    int Target() const override { return cool; }
    int ValueOf(const MatchRecorder& record) const override { return record.CoolCount; }
};

/// GOOD judgements.
class GoodFilter : public ComparedValueFilter<int> {
public:
    int good = 0;

protected:
    std::string_view ValueName() const override { return "Good"; }
    int Target() const override { return good; }
    int ValueOf(const MatchRecorder& record) const override { return record.GoodCount; }
};

/// PERFECT judgements.
class PerfectFilter : public ComparedValueFilter<int> {
public:
    int perfect = 0;

protected:
    std::string_view ValueName() const override { return "Perfect"; }
    int Target() const override { return perfect; }
    int ValueOf(const MatchRecorder& record) const override { return record.PerfectCount; }
};

/// Misses; a target below 1 reads "No miss".
class MissFilter : public ComparedValueFilter<int> {
public:
    int totalMiss = 0;
    std::string Description() const override;
    /// A condition every record meets: fewer than INT_MAX misses.
    static std::shared_ptr<MissFilter> UnlimitMissFilter();

protected:
    std::string_view ValueName() const override { return "Miss"; }
    int Target() const override { return totalMiss; }
    int ValueOf(const MatchRecorder& record) const override { return record.MissCount; }
};

/// Score.
class ScoreFilter : public ComparedValueFilter<int> {
public:
    int score = 0;

protected:
    std::string_view ValueName() const override { return "Score"; }
    int Target() const override { return score; }
    int ValueOf(const MatchRecorder& record) const override { return record.Score; }
};

extern template class ComparedValueFilter<int>;
extern template class ComparedValueFilter<float>;

} // namespace game
