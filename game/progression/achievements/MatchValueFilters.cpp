/*
 * Compares one value of a finished game with a target and tells during play whether that target is
 * already lost. The template holds the shared rules, and the derived classes supply name, target
 * and value through virtual methods. The template's members are defined here and not in the
 * header, so each value type needs an explicit instantiation below.
 */
#include "game/progression/achievements/MatchValueFilters.h"

#include "game/core/activity/AchievementCheckContext.h"
#include "game/core/text/ConditionColors.h"
#include "game/core/text/TextUtil.h"

#include <fmt/format.h>

namespace game {

template <class T>
bool ComparedValueFilter<T>::CheckAchievementEvent(const IActivityInfo* event) {
    // An event that yields no finished record is a refusal, whatever the comparison.
    const MatchRecorder* record = filters::FinishedRecord(event);
    return record && TextUtil::CompareByOperator(compareModes, ValueOf(*record), Target());
}

template <class T>
std::string ComparedValueFilter<T>::Description() const {
    return fmt::format("{} {} {}", filters::Translate(ValueName()),
                       TextUtil::FormatComparison(compareModes, ConditionColors::Unmet), Target());
}

// With a target of 3, LESS_THAN is lost at 3, while EQUALS still holds at 3 and is lost at 4. This
// relies on values that do not fall during play.
template <class T>
bool ComparedValueFilter<T>::IsBroken(const MatchRecorder& record) const {
    const T value = ValueOf(record);
    switch (compareModes) {
    case CompareMode::LESS_THAN:
        return value >= Target();
    case CompareMode::EQUALS:
        return value > Target();
    default:
        return false;
    }
}

// The unit's placeholder is used twice: target 95.5, value 93.25 and "%" give "95.5%: 93.25%". The
// sign gets no colour of its own, as the whole line is coloured.
template <class T>
std::string ComparedValueFilter<T>::Line(bool met, T value, std::string_view unit) const {
    return fmt::format("<color={0}>{1} {2} {3}{5}: {4}{5}</color>", ConditionColors::Get(met),
                       filters::Translate(ValueName()), TextUtil::FormatComparison(compareModes, ""),
                       Target(), value, unit);
}

template <class T>
std::string ComparedValueFilter<T>::GetProgressText(const MatchRecorder& record) const {
    const T value = ValueOf(record);
    return Line(TextUtil::CompareByOperator(compareModes, value, Target()), value, "");
}

template <class T>
std::string ComparedValueFilter<T>::GetRequirementText(const AchievementCheckContext& context) {
    // Without a record the line shows 0, but its colour follows the full check and not a
    // comparison with that 0.
    const T value = context.Record ? ValueOf(*context.Record) : T{};
    return Line(CheckAchievementEvent(&context), value, "");
}

// These match the extern declarations in the header; a condition on another value type needs a
// line in both places.
template class ComparedValueFilter<int>;
template class ComparedValueFilter<float>;

std::string AccuracyFilter::GetProgressText(const MatchRecorder& record) const {
    const float value = ValueOf(record);
    return Line(TextUtil::CompareByOperator(compareModes, value, Target()), value, "%");
}

std::string MissFilter::Description() const {
    // A target of 0 or less gives the fixed phrase, whatever the comparison mode.
    if (totalMiss < 1) return filters::Translate("No miss");
    return ComparedValueFilter<int>::Description();
}

std::shared_ptr<MissFilter> MissFilter::UnlimitMissFilter() {
    auto filter = std::make_shared<MissFilter>();
    filter->totalMiss = INT_MAX;
    filter->compareModes = CompareMode::LESS_THAN;
    return filter;
}

} // namespace game
