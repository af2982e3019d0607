#include "game/modes/challenge/ChallengeGameLiveUpdate.h"

#include "engine/debug/Log.h"
#include "game/core/activity/ChallengeMatchInfo.h"
#include "game/core/activity/ChallengeProgressActivity.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/GameController.h"
#include "game/songs/MusicController.h"

namespace game {

void ChallengeGameLiveUpdate::Start() {
    GameActivityCenter::Instance()->Register(this);
    GameController* gc = GameController::THIS.Get();
    if (!gc) {
        ENGINE_LOG_ERROR("challenge game: no game controller to follow");
        return;
    }
    engine::Ref<ChallengeGameLiveUpdate> self(this);
    touchConnection_ = gc->onTouchBox.Connect([self](BoxBase*) {
        if (self) self->PushProgress();
    });
    missConnection_ = gc->onMissOrWrongTapBox.Connect([self](BoxBase*) {
        if (self) self->PushProgress();
    });
}

void ChallengeGameLiveUpdate::OnDestroy() {
    GameActivityCenter::ForgetListener(this);
    if (GameController* gc = GameController::THIS.Get()) {
        gc->onTouchBox.Disconnect(touchConnection_);
        gc->onMissOrWrongTapBox.Disconnect(missConnection_);
    }
}

void ChallengeGameLiveUpdate::PushProgress() {
    const GameController* gc = GameController::THIS.Get();
    if (!gc || stopped_) return;
    // One live record per play: the challenge listener breaks a play once, by its record.
    *live_ = *gc->matchRecorder;
    live_->Score = gc->score;
    live_->PerfectCount = gc->perfectCount;
    live_->GoodCount = gc->goodCount;
    live_->CoolCount = gc->coolCount;
    live_->MissCount = gc->missCount;
    live_->Accuracy = gc->GetAccuracy();
    GameActivityCenter::Instance()->PushActivity(std::make_shared<ChallengeProgressActivity>(live_));
}

void ChallengeGameLiveUpdate::Handle(const std::shared_ptr<IGameActivity>& activity) {
    const auto* broken = dynamic_cast<const ChallengeBrokenActivity*>(activity.get());
    if (stopped_ || !broken) return;
    GameController* gc = GameController::THIS.Get();
    if (!gc) return;
    stopped_ = true;
    // The challenge result tells which challenge broke and by which record.
    DataTransaction::Instance()->onBrokeChallengeContext =
        std::make_shared<ChallengeMatchInfo>(broken->Record, broken->Challenge);
    ENGINE_LOG_INFO("challenge game: broken, the game stops");
    if (MusicController* music = gc->musicController.Get()) music->PauseMusic();
    gc->gameState = GameState::PRE_GAME_OVER;
    gc->GoToResultScreen(GameResultType::CHALLENGE_BROKEN);
}

} // namespace game
