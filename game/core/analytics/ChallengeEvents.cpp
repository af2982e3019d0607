/*
 * Reports the steps of a challenge as design events. Each public method only picks an event word,
 * and in two cases a suffix; one shared helper assembles the text and sends it, so a change to the
 * common format belongs there.
 */
#include "game/core/analytics/ChallengeEvents.h"

#include "engine/services/Analytics.h"

#include <string>

namespace game {

namespace {
// Joins prefix, event, challenge id and achievement id with colons. The suffix is appended without
// one, so it has to bring its own: "OnBrokeChallenge", "c1", "a2" and ":playing" give
// "IChallengeEvent:OnBrokeChallenge:c1:a2:playing". The empty default leaves no trailing colon.
void SendChallengeEvent(std::string_view event, std::string_view challengeId, std::string_view achievementId,
                        std::string_view suffix = {}) {
    std::string name = "IChallengeEvent:";
    name.append(event).append(":").append(challengeId).append(":").append(achievementId).append(suffix);
    engine::services::Analytics::Send(engine::services::AnalyticsEvent::Design(std::move(name)));
}
} // namespace

void ChallengeEvents::LogChallengeStarted(std::string_view challengeId, std::string_view achievementId) {
    SendChallengeEvent("OnStartedChallenge", challengeId, achievementId);
}

void ChallengeEvents::LogChallengeCollected(std::string_view challengeId, std::string_view achievementId) {
    SendChallengeEvent("OnChallengeCollected", challengeId, achievementId);
}

void ChallengeEvents::LogWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) {
    SendChallengeEvent("OnWatchAdsToGetOver", challengeId, achievementId);
}

void ChallengeEvents::LogWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) {
    SendChallengeEvent("OnWatchAdsToPlay", challengeId, achievementId);
}

// Shares its event word with LogChallengeBrokenEndGame; the suffix alone tells a break during play
// from one at the end.
void ChallengeEvents::LogChallengeBrokenPlaying(std::string_view challengeId,
                                                std::string_view achievementId) {
    SendChallengeEvent("OnBrokeChallenge", challengeId, achievementId, ":playing");
}

void ChallengeEvents::LogChallengeBrokenEndGame(std::string_view challengeId,
                                                std::string_view achievementId) {
    SendChallengeEvent("OnBrokeChallenge", challengeId, achievementId, ":endGame");
}

} // namespace game
