/*
 * The play conditions take the match record that filters::FinishedRecord finds in the event,
 * refuse the event when it gives none, and compare fields of the record with their own settings.
 * The action-event condition skips the record and inspects the event itself. No check here changes
 * any state, so checks can be repeated or reordered.
 */
#include "game/progression/achievements/PlayConditionFilters.h"

#include "game/core/activity/ActionEventInfo.h"
#include "game/core/text/ConditionColors.h"

#include <ctime>

namespace game {
namespace {
// Indexed by the numeric value of GameDifficulty, so the order must follow the enum. The bound 4
// in Description is written out separately and has to change together with this list.
const char* const kDifficultyNames[] = {"easy", "normal", "hard", "hell"};
const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
} // namespace

std::string GameModeDescription(::game::GameMode mode) {
    switch (mode) {
    case GameMode::FreePlay:
        return "Free Play";
    case GameMode::StoryMode:
        return "Story";
    case GameMode::EventMode:
        return "Event";
    case GameMode::Challenge:
        return "Challenge";
    case GameMode::TilesHopFreePlay:
        return "Tiles Hop";
    case GameMode::FreePlayShottingGame:
        return "Shooting";
    case GameMode::FreePlayNoteUp:
        return "Note Up";
    case GameMode::TwoRallek:
        return "Two Rallek";
    default:
        return {};
    }
}

bool GameModeFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    if (!record) return false;
    // Comparing the two booleans covers both settings: with playedInMode true the modes must be
    // equal, with false they must differ. A missing record has already failed above, so it does
    // not count as playing elsewhere.
    return (record->GetMatchGameMode() == gameMode) == playedInMode;
}

std::string GameModeFilter::Description() const {
    return filters::Format(filters::Translate("Finish song in <color=#00FF00>{0}</color> mode"),
                           GameModeDescription(gameMode));
}

std::string GameModeFilter::ReplaceKeywords(std::string text) const {
    return filters::ReplaceAll(std::move(text), "~mode~",
                               filters::Colored(ConditionColors::Met, GameModeDescription(gameMode)));
}

bool DifficultyModeFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    return record && record->Difficulty == difficultMode;
}

std::string DifficultyModeFilter::Description() const {
    const int d = static_cast<int>(difficultMode);
    return filters::Format(filters::Translate("Play in {0} mode"),
                           d >= 0 && d < 4 ? kDifficultyNames[d] : "");
}

bool LimitLaneFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    return record && record->GetPressedLaneCount() == limitLane;
}

std::string LimitLaneFilter::Description() const {
    return filters::Format(filters::Translate("Only press on {0} lanes"), limitLane);
}

bool PlayAtDayOfWeekFilter::CheckAchievementEvent(const IActivityInfo* event) {
    const MatchRecorder* record = filters::FinishedRecord(event);
    if (!record) return false;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(record->PlayedDate);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return false;
    // Minutes are dropped and the hour is local time: a range of 18 to 20 accepts 18:00 through
    // 20:59. Both bounds must hold for the same hour, so a range with fromHour above toHour
    // matches nothing.
    const auto hour = static_cast<float>(local.tm_hour);
    return local.tm_wday == dayOfWeek && fromHour <= hour && hour <= toHour;
}

std::string PlayAtDayOfWeekFilter::Description() const {
    return filters::Format(filters::Translate("Playing from {0} to {1} on {2}"), fromHour, toHour,
                           dayOfWeek >= 0 && dayOfWeek < 7 ? kWeekdays[dayOfWeek] : "");
}

bool ActionEventFilter::CheckAchievementEvent(const IActivityInfo* event) {
    // The cast gives null for a null event and for other event types, so both fail here.
    const auto* info = dynamic_cast<const ActionEventInfo*>(event);
    return info && info->Event && info->Event->name == eventId;
}

std::string ActionEventFilter::Description() const {
    return filters::Translate("Hit") + " " + eventId;
}

} // namespace game
