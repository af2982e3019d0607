#pragma once
// The challenge rules laid over a mode's game controller. A challenge variant is this template on
// the mode's controller plus the few values the variant chooses (its scene, its wait before
// leaving, whether it logs a break): ChallengeGameController over the falling-note controller,
// DTUChallengeGameController over the rising-note one. A new mode's variant is one more class of
// the same form; every rule below calls its mode's own behaviour first (Base::), so a mode with its
// own wrong-tap handling or pause keeps it.
//
// During play the live record is announced after every scoring event; the challenge listener of
// the scene answers a record that breaks the playing requirement with a ChallengeBrokenActivity,
// which stops play. Every end of play (a break, the finished song, a game over) leads to the
// challenge result scene, and the first of them decides: whatever is delivered later is ignored.

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/routine/Routine.h"
#include "game/core/activity/ChallengeBrokenActivity.h"
#include "game/core/activity/ChallengeMatchInfo.h"
#include "game/core/activity/GameActivityCenter.h"
#include "game/core/activity/IGameActivityHandler.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/modes/GameMode.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/DataTransaction.h"
#include "game/modes/challenge/ChallengeGameRules.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/songs/LevelController.h"

#include <memory>
#include <string>

namespace game {

/// What a challenge scene's own buttons reach of its controller, whatever mode it plays in.
class ChallengeSceneExits {
public:
    /// Leaves the game for mode select (or the event being played).
    virtual void GoToModeSelect() = 0;

protected:
    ~ChallengeSceneExits() = default;
};

/// A mode's game controller playing a challenge requirement.
template <class Base>
class ChallengeGamePlay : public Base, public IGameActivityHandler, public ChallengeSceneExits {
public:
    // --- What a variant chooses ---
    /// The challenge game scene of the variant (preloaded for a replay).
    virtual const char* ChallengeSceneName() const = 0;
    /// Seconds waited before the leaving routines go on.
    virtual float LeaveWait() const = 0;
    /// Whether a break is written to the game log.
    virtual bool LogsBreak() const { return true; }

    /// The result of the play is decided (later results are ignored).
    bool IsResultLocked() const { return resultLocked_; }

    /// Leaves the bus.
    void Dispose() { GameActivityCenter::Instance()->Unregister(this); }

    /// The base start, then the game mode back to the challenge's (a mode's start may set its own)
    /// and the controller on the bus.
    void Start() override {
        Base::Start();
        LevelController::Instance()->gameMode = GameMode::Challenge;
        GameActivityCenter::Instance()->Register(this);
    }

    void OnDestroy() override {
        Dispose();
        Base::OnDestroy();
    }

    /// A break stops play and shows it; the finished song shows the result by its record's win flag.
    void Handle(const std::shared_ptr<IGameActivity>& activity) override {
        if (!activity || resultLocked_) return;
        DataTransaction* hand = DataTransaction::Instance();
        if (dynamic_cast<const ChallengeBrokenActivity*>(activity.get())) {
            if (LogsBreak()) GameLog::Log("Broke Challenge!!!");
            this->PauseGame();
            std::shared_ptr<IActivityInfo> info = activity->CreateActivityInfo();
            hand->onBrokeChallengeContext = std::dynamic_pointer_cast<const ChallengeMatchInfo>(info);
            // The score played so far is the result's, as at every other end of play.
            LevelController::Instance()->AddScore(this->score);
            GoToResultScreen(GameResultType::CHALLENGE_BROKEN);
            return;
        }
        if (auto finished = std::dynamic_pointer_cast<const SongFinishedActivity>(activity)) {
            // Another game's record (a result screen's announcement) is not this play's end.
            if (finished->Record != this->matchRecorder) return;
            hand->onFinishedSongActivity = finished;
            GoToResultScreen(finished->Record->IsWin ? GameResultType::WIN : GameResultType::LOSE);
        }
    }

    /// The live record, announced.
    void PushMatchProgress() {
        this->SaveMatchRecord();
        PushChallengeProgress(this->GetMatchRecorder());
    }

    Judgement PlayBoxTouchedEffectText(BoxBase& box) override {
        const Judgement rating = Base::PlayBoxTouchedEffectText(box);
        PushMatchProgress();
        return rating;
    }

    void MissPressButton(int lane, bool downToUp) override {
        Base::MissPressButton(lane, downToUp);
        PushMatchProgress();
    }

    void MissNote(int lane, int damage, const std::string& tag) override {
        Base::MissNote(lane, damage, tag);
        PushMatchProgress();
    }

    void updateScore(int value) override {
        Base::updateScore(value);
        PushMatchProgress();
    }

    /// Fills the hand-over (the counts, the score, the coins) and opens the challenge result, once.
    void GoToResultScreen(GameResultType result) override {
        if (resultLocked_) return;
        resultLocked_ = true;
        ENGINE_LOG_INFO("challenge game: result {}", static_cast<int>(result));
        this->FillResultData(result);
        this->LoadScene(SceneNames::SCENE_CHALLENGE_GAME_RESULT);
    }

    int ComputeCoinBonus(GameResultType result) override { return ChallengeSongCoinBonus(result); }

    /// The finished song is announced; its delivery (Handle) opens the result.
    void WinGame() override { this->FinishGameRecord(); }

    /// A lost play: the record is submitted and kept as the finished song without announcing it, so
    /// that a lost game never completes nor reports the requirement.
    void gameOver() override {
        if (resultLocked_) return;
        this->SubmitMatchRecord();
        this->matchRecorder->IsWin = false;
        DataTransaction::Instance()->onFinishedSongActivity =
            std::make_shared<SongFinishedActivity>(this->matchRecorder);
        Base::gameOver();
    }

    void StartLoadNextLevel() override {
        if (this->nextSceneLoad) return;
        this->nextSceneLoad = engine::SceneManager::LoadSceneAsync(ChallengeSceneName());
        if (this->nextSceneLoad) this->nextSceneLoad->allowSceneActivation = false;
    }

    /// The pause menu's Exit: back to the challenge screen.
    void GoToHome() override { Leave(false); }
    /// The pause menu's Mode select: to mode select (or the event being played).
    void GoToModeSelect() override { Leave(true); }

private:
    void Leave(bool toModeSelect) {
        AudioManager2::Instance()->StopBGM();
        AdsManager::Instance().showBannerView(false);
        this->StartCoroutine(LeaveCor(toModeSelect));
    }

    engine::Routine LeaveCor(bool toModeSelect) {
        co_await engine::Seconds{LeaveWait()};
        const std::string target = toModeSelect ? ChallengeModeSelectScene() : ChallengeScreenScene();
        engine::Ref<ChallengeGamePlay> self(this);
        auto load = [self, target] {
            if (self) self->ChangeScene(target);
        };
        AdsManager::Instance().ShowAdsAndLoading(
            true,
            [load](bool shown) {
                if (!shown) load();
            },
            load);
    }

    bool resultLocked_ = false;
};

} // namespace game
