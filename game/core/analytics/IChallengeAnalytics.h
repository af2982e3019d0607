#pragma once
// What callers may ask of the challenge analytics sink. Every event names the challenge and the
// achievement it belongs to.

#include <string_view>

namespace game {

/// The challenge flow.
class IChallengeAnalytics {
public:
    virtual ~IChallengeAnalytics() = default;
    /// Sends "IChallengeEvent:OnStartedChallenge:" + challengeId + ":" + achievementId.
    virtual void LogChallengeStarted(std::string_view challengeId, std::string_view achievementId) = 0;
    /// Sends "IChallengeEvent:OnChallengeCollected:" + challengeId + ":" + achievementId.
    virtual void LogChallengeCollected(std::string_view challengeId, std::string_view achievementId) = 0;
    /// Sends "IChallengeEvent:OnWatchAdsToGetOver:" + challengeId + ":" + achievementId.
    virtual void LogWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) = 0;
    /// Sends "IChallengeEvent:OnWatchAdsToPlay:" + challengeId + ":" + achievementId.
    virtual void LogWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) = 0;
    /// Sends "IChallengeEvent:OnBrokeChallenge:" + challengeId + ":" + achievementId + ":playing".
    virtual void LogChallengeBrokenPlaying(std::string_view challengeId, std::string_view achievementId) = 0;
    /// Sends "IChallengeEvent:OnBrokeChallenge:" + challengeId + ":" + achievementId + ":endGame".
    virtual void LogChallengeBrokenEndGame(std::string_view challengeId, std::string_view achievementId) = 0;
};

} // namespace game
