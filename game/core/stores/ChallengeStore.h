#pragma once
// Challenge state in the preference store, per challenge and the challenge achievement that
// contains it: passed by playing, passed by watching an ad, and a developer switch that opens all.

#include "game/core/stores/PrefsStore.h"

#include <string_view>

namespace game {

/// Challenge section of the player data.
class ChallengeStore : public PrefsStore {
public:
    /// The challenge has been passed for the achievement.
    bool IsPassed(std::string_view challengeId, std::string_view achievementId) const;
    /// Marks the challenge passed.
    void SetPassed(std::string_view challengeId, std::string_view achievementId);
    /// The challenge was passed by watching an ad.
    bool IsPassedByAds(std::string_view challengeId, std::string_view achievementId) const;
    /// Marks the challenge passed by an ad.
    void SetPassedByAds(std::string_view challengeId, std::string_view achievementId);
    /// Clears the passed-by-ad mark (the challenge was then played).
    void ClearPassedByAds(std::string_view challengeId, std::string_view achievementId);
    /// Every challenge counts as passed (developer switch).
    bool IsAllChallengesUnlocked() const;
    /// Makes every challenge count as passed.
    void UnlockAllChallenges();
};

} // namespace game
