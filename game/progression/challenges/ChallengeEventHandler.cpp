/*
 * Turns activities from the bus into verdicts on the goal being played. A progress update whose
 * record matches a filter pushes a broken activity and logs it, while a finished song either marks
 * the goal passed in the player data or is logged as broken. Each handler remembers the running
 * record it has reported, but the last judged finished record is shared by all handlers.
 */
#include "game/progression/challenges/ChallengeEventHandler.h"

#include "engine/debug/Log.h"
#include "game/core/activity/ChallengeBrokenActivity.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/PlayRecordEvent.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/stores/ChallengeStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/progression/BaseChallenge.h"
#include "game/progression/achievements/ChallengeAchievement.h"

namespace game {
namespace {
// Shared by every handler: the game scene's and the result screen's both see the won game's
// record (the game pushes it at its end, the result screen again), and it is judged once.
std::weak_ptr<const MatchRecorder>& JudgedRecord() {
    // Weak, so it does not keep a finished game's record alive; once that record is gone it locks
    // to null and cannot match a new one.
    static std::weak_ptr<const MatchRecorder> record;
    return record;
}
} // namespace

void ChallengeEventHandler::Start() {
    GameActivityCenter::Instance()->Register(this);
}

void ChallengeEventHandler::OnDestroy() {
    GameActivityCenter::ForgetListener(this);
}

void ChallengeEventHandler::Dispose() {
    GameActivityCenter::Instance()->Unregister(this);
}

void ChallengeEventHandler::Handle(const std::shared_ptr<IGameActivity>& activity) {
    const auto& challenge = BaseChallenge::PlayingChallenge;
    const auto& goal = BaseChallenge::PlayingChallengeAchievement;
    if (!activity || !challenge || !goal) return;
    if (dynamic_cast<const ChallengeProgressActivity*>(activity.get())) {
        // Owns the info that live points to, so it has to stay in scope until the branch is done.
        const std::unique_ptr<IActivityInfo> info = activity->CreateActivityInfo();
        const auto* live = dynamic_cast<const PlayRecordEvent*>(info.get());
        if (!live || !live->Record || !BaseChallenge::PlayingMatchesAnyFilter(*live->Record)) return;
        if (brokenRecord_.lock() == live->Record) return;
        // Set before the push, so an update that arrives during it already finds this play
        // reported.
        brokenRecord_ = live->Record;
        ENGINE_LOG_INFO("challenge {} broken while playing {}", challenge->id, goal->Id());
        GameActivityCenter::Instance()->PushActivity(
            std::make_shared<ChallengeBrokenActivity>(challenge, live->Record));
        AnalyticsHub::Instance().Challenges().LogChallengeBrokenPlaying(challenge->id, goal->Id());
        return;
    }
    if (const auto* finished = dynamic_cast<const SongFinishedActivity*>(activity.get())) {
        // An empty weak pointer locks to null and would equal a null record, so without this test
        // a finish that carries no record could be dropped unjudged.
        if (finished->Record) {
            if (JudgedRecord().lock() == finished->Record) return;
            JudgedRecord() = finished->Record;
        }
        if (BaseChallenge::CheckPlayingChallenge(*activity)) {
            PlayerDataSections::Instance().GetChallengeData().SetPassed(challenge->id, goal->Id());
            ENGINE_LOG_INFO("challenge {} completed with {}", challenge->id, goal->Id());
        } else {
            AnalyticsHub::Instance().Challenges().LogChallengeBrokenEndGame(challenge->id, goal->Id());
        }
    }
}

} // namespace game
