/*
 * Picks which of the two result panels to fill from the hand-over left by the game scene. A play
 * without a challenge or goal is turned away first, since the panels' Show methods use the goal
 * without checking it.
 */
#include "game/modes/challenge/ChallengeGameResultController.h"

#include "engine/debug/Log.h"
#include "game/gameplay/DataTransaction.h"
#include "game/progression/BaseChallenge.h"

namespace game {

void ChallengeGameResultController::PresentResult() {
    const DataTransaction& hand = *DataTransaction::Instance();
    if (!BaseChallenge::PlayingChallenge || !BaseChallenge::PlayingChallengeAchievement) {
        ENGINE_LOG_ERROR("challenge result: no challenge is being played");
        if (ChallengeGameResult* panel = challengeGameResult.Get()) panel->ShowWithoutChallenge();
        return;
    }
    // Read before a panel is shown, because the finished-play panel writes its own verdict into
    // the same gameResult field.
    if (hand.gameResult == GameResultType::CHALLENGE_BROKEN) {
        if (ChallengeBrokenGameResult* panel = challengeBrokenGameResult.Get())
            panel->Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement,
                        hand.onBrokeChallengeContext);
        return;
    }
    if (ChallengeGameResult* panel = challengeGameResult.Get())
        panel->Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement,
                    hand.onFinishedSongActivity);
}

} // namespace game
