/*
 * A lower TopPercent is a better rank, and both conditions refuse duel records before they look at
 * it. The requirement texts run the same check on the context to choose their colour, so colour
 * and verdict agree, while the progress texts ignore the record.
 */
#include "game/progression/achievements/TopPercentFilters.h"

#include "game/core/activity/AchievementCheckContext.h"
#include "game/core/text/ConditionColors.h"

#include <fmt/format.h>

namespace game {
namespace {
std::string TopPlayersText(float rating) {
    return filters::Format((filters::Translate("{0}% of top players")), rating);
}
} // namespace

bool IsDuelRecord(const MatchRecorder& record) {
    return record.GetMatchGameMode() == GameMode::TwoRallek;
}

bool TopPercentFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    // The limit is strict: a rating of 10 accepts 9 and refuses 10.
    return record && !IsDuelRecord(*record) && rating > static_cast<float>(record->TopPercent);
}

std::string TopPercentFilter::Description() const {
    return filters::Format((filters::Translate("Get into {0}% of top players")), rating);
}

std::string TopPercentFilter::GetProgressText(const MatchRecorder&) const {
    return filters::Colored(ConditionColors::Unmet, TopPlayersText(rating));
}

std::string TopPercentFilter::GetRequirementText(const AchievementCheckContext& context) {
    // The context is passed as the event, so the check looks for the finished record in it.
    return fmt::format("<color={0}>{1}% of top players</color>",
                       ConditionColors::Get(CheckAchievementEvent(&context)), rating);
}

bool MaxTopPercentFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    // Here 1 itself passes, unlike in TopPercentFilter, where a rating of 1 refuses it.
    return record && !IsDuelRecord(*record) && record->TopPercent <= 1;
}

std::string MaxTopPercentFilter::Description() const {
    return filters::Format((filters::Translate("Get into {0}% of top players")), 1);
}

std::string MaxTopPercentFilter::GetProgressText(const MatchRecorder&) const {
    return filters::Colored(ConditionColors::Unmet, TopPlayersText(1));
}

std::string MaxTopPercentFilter::GetRequirementText(const AchievementCheckContext& context) {
    return filters::Colored(ConditionColors::Get(CheckAchievementEvent(&context)), TopPlayersText(1));
}

} // namespace game
