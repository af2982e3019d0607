/*
 * Forwards game events to the engine's analytics service, one send per call. Names are copied into
 * owned strings first, so the event does not depend on the caller's buffer. Starts, completions
 * and failures are not matched against each other here; keeping the name the same across them is
 * up to the caller.
 */
#include "game/core/analytics/GameEventAnalyticsSink.h"

#include "engine/services/Analytics.h"

#include <string>

namespace game {
using engine::services::Analytics;
using engine::services::AnalyticsEvent;
using engine::services::ProgressionStatus;

void GameEventAnalyticsSink::LogDesignEvent(std::string_view name) {
    Analytics::Send(AnalyticsEvent::Design(std::string(name)));
}

void GameEventAnalyticsSink::LogAchievementCollected(std::string_view achievementId) {
    Analytics::Send(
        AnalyticsEvent::Design("ICustomGameEvent:OnCollectedAchievement:" + std::string(achievementId)));
}

// Passes no score, unlike the complete and fail calls.
void GameEventAnalyticsSink::LogProgressionStart(std::string_view name) {
    Analytics::Send(AnalyticsEvent::Progression(ProgressionStatus::Start, std::string(name)));
}

void GameEventAnalyticsSink::LogProgressionComplete(std::string_view name, int score) {
    Analytics::Send(AnalyticsEvent::Progression(ProgressionStatus::Complete, std::string(name), score));
}

void GameEventAnalyticsSink::LogProgressionFail(std::string_view name, int score) {
    Analytics::Send(AnalyticsEvent::Progression(ProgressionStatus::Fail, std::string(name), score));
}

} // namespace game
