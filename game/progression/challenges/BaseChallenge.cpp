/*
 * A challenge counts as got over through its achievements or a global unlock, and the game in
 * progress is judged through a shared pair of challenge and achievement. SetPlayingChallenge must
 * fill the pair first; CheckPlayingChallenge then reads it, marks the achievement completed for
 * that challenge and reports it.
 */
#include "game/progression/BaseChallenge.h"

#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/stores/ChallengeStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/progression/achievements/ChallengeAchievement.h"

#include <algorithm>

namespace game {

std::vector<std::shared_ptr<BaseChallenge>> BaseChallenge::NextChallenges() const {
    std::vector<std::shared_ptr<BaseChallenge>> list;
    // The links are weak: a successor that no longer exists is left out, so the result can be
    // shorter than nextChallenges.
    for (const auto& next : nextChallenges)
        if (auto challenge = next.lock()) list.push_back(std::move(challenge));
    return list;
}

bool BaseChallenge::IsGotOver() const {
    // One completed achievement is enough; without achievements only the global unlock counts.
    const bool any = std::any_of(challengeAchievements.begin(), challengeAchievements.end(),
                                 [&](const auto& a) { return a && a->IsChallengeCompleted(id); });
    return any || PlayerDataSections::Instance().GetChallengeData().IsAllChallengesUnlocked();
}

void BaseChallenge::SetPlayingChallenge(std::shared_ptr<BaseChallenge> challenge,
                                        std::shared_ptr<ChallengeAchievement> achievement) {
    PlayingChallenge = std::move(challenge);
    PlayingChallengeAchievement = std::move(achievement);
}

bool BaseChallenge::PlayingMatchesAnyFilter(const MatchRecorder& record) {
    return PlayingChallengeAchievement && PlayingChallengeAchievement->MatchesAnyFilter(record);
}

bool BaseChallenge::CheckPlayingChallenge(const IGameActivity& activity) {
    if (!PlayingChallenge || !PlayingChallengeAchievement || !PlayingChallenge->CompletesByPlay())
        return false;
    // Completion is marked and logged only after this check passes, so a failed game leaves both
    // untouched.
    if (!PlayingChallengeAchievement->CheckAchievementEvent(&activity)) return false;
    PlayingChallengeAchievement->MarkChallengeCompleted(PlayingChallenge->id);
    AnalyticsHub::Instance().Challenges().LogChallengeCollected(PlayingChallenge->id,
                                                                PlayingChallengeAchievement->Id());
    return true;
}

} // namespace game
