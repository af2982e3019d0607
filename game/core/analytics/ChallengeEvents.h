#pragma once
// Sends the challenge flow to the engine's analytics service.

#include "game/core/analytics/IChallengeAnalytics.h"

namespace game {

/// The challenge sink of the analytics hub. Stateless.
class ChallengeEvents : public IChallengeAnalytics {
public:
    /// Sends "IChallengeEvent:OnStartedChallenge:" + challengeId + ":" + achievementId.
    void LogChallengeStarted(std::string_view challengeId, std::string_view achievementId) override;
    /// Sends "IChallengeEvent:OnChallengeCollected:" + challengeId + ":" + achievementId.
    void LogChallengeCollected(std::string_view challengeId, std::string_view achievementId) override;
    /// Sends "IChallengeEvent:OnWatchAdsToGetOver:" + challengeId + ":" + achievementId.
    void LogWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) override;
    /// Sends "IChallengeEvent:OnWatchAdsToPlay:" + challengeId + ":" + achievementId.
    void LogWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) override;
    /// Sends "IChallengeEvent:OnBrokeChallenge:" + challengeId + ":" + achievementId + ":playing".
    void LogChallengeBrokenPlaying(std::string_view challengeId, std::string_view achievementId) override;
    /// Sends "IChallengeEvent:OnBrokeChallenge:" + challengeId + ":" + achievementId + ":endGame".
    void LogChallengeBrokenEndGame(std::string_view challengeId, std::string_view achievementId) override;
};

} // namespace game
