// GameController: game over, revival and leaving the game
//   Loss      PreGameOver, PlayLoseSequence, AfterLoseSequence, ShowGameOverScreen,
//             CheckAndShowRevivalPopup, gameOver
//   Revival   Revival, ResumeAfterRevival
//   Leaving   GoToHome, StartLoadNextLevel
//
// A loss goes from the lose animations to the game-over result.

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/services/Haptics.h"
#include "engine/time/Time.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/FirstSongDialog.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerHealth2.h"
#include "game/gameplay/PreGameOverController.h"
#include "game/gameplay/RevivalOfferPanel.h"
#include "game/gameplay/RewardFullAutoShow.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {

// ---------------------------------------------------------------------------------------------
// Loss

void GameController::PreGameOver() {
    LevelController* level = LevelController::Instance();
    // The tutorial song cannot be lost in the story modes. Returning before the state changes lets
    // the song go on, even with the health empty.
    if (songID == Song::TutorialId &&
        (level->gameMode == GameMode::StoryMode || level->gameMode == GameMode::StoryModeNoteUp))
        return;
    // Health can be reported empty more than once; only the first report may log the failure and
    // start the lose sequence.
    if (gameState == GameState::GAME_OVER) return;
    gameState = GameState::GAME_OVER;
    if (MusicController* music = musicController.Get()) music->PauseMusic();
    GameLog::Log("PreGameOver");
    // The event name joins mode and song, so song 3 ends in "_song_index_3".
    AnalyticsHub::Instance().GameEvents().LogProgressionFail(
        GameModeName(level->gameMode) + "_song_index_" + std::to_string(level->currentSongId), score);
    engine::services::Haptics::Pulse(engine::services::HapticPulse::FAILURE);
    if (!PreGameOverController::Instance) {
        PlayLoseSequence();
        return;
    }
    // A frame later, so that the box that emptied the health has recorded itself as the cause.
    StartCoroutine(PreGameOverAfterFrame(engine::Time::deltaTime()));
}

// The wait is the length of the frame that asked for it, about 0.017 s at 60 frames per second.
// The replay controller is looked up again afterwards because it may be gone by then; in that case
// the lose sequence starts directly, so the loss still reaches its end.
engine::Routine GameController::PreGameOverAfterFrame(float seconds) {
    co_await engine::Seconds{seconds};
    PreGameOverController* replay = PreGameOverController::Instance.Get();
    if (!replay) {
        PlayLoseSequence();
        co_return;
    }
    // The callback may run after this controller is destroyed. The reference is empty then and the
    // call does nothing, where a bare this would dangle.
    engine::Ref<GameController> self(this);
    replay->PreGameOver([self] {
        if (self) self->PlayLoseSequence();
    });
}

void GameController::PlayLoseSequence() {
    if (HealthBar* bar = healthBar.Get()) bar->UpdateBar(false);
    MapData* stage = mapData.Get();
    if (stage && TakeFirstSongDialog("maps/TutorialLoseDialogCanvas", stage->listLoseAnimation))
        returnHomeAfterSong = true;
    // This check follows the dialog, which may have put the first entry into the list.
    if (!stage || stage->listLoseAnimation.empty()) {
        AfterLoseSequence();
        return;
    }
    isAnimationDone = false;
    playingAnimations = stage->listLoseAnimation;
    animationRoutine = StartCoroutine(PlayLoseAnimationsCor());
}

void GameController::AfterLoseSequence() {
    AudioManager2::Instance()->StopBGM();
    isAnimationDone = true;
    // After a first-song dialog the player goes straight home, with no game-over screen and no
    // revival offer.
    if (returnHomeAfterSong) {
        LoadScene(SCENE_HOME);
        return;
    }
    ShowGameOverScreen();
}

void GameController::ShowGameOverScreen() {
    GameLog::Log("GameOver");
    gameState = GameState::GAME_OVER;
    FocusCharacter(nullptr);
    // The game-over screen covers the stage: its lyric displays go.
    if (MapData* stage = mapData.Get()) stage->DisableAllInGameTextAnimation();
    MapData* stage = mapData.Get();
    // Stage, custom object and player are each optional: a missing one gives the UI no animator or
    // a default position, and the screen is still attempted.
    engine::GameObject* custom = stage ? stage->animCustomGameOver.Get() : nullptr;
    engine::anim::Animator* customAnimator =
        custom ? custom->GetComponentInChildren<engine::anim::Animator>(true) : nullptr;
    const Singer* player = stage ? stage->myPlayer.Get() : nullptr;
    const engine::Vec3 playerPosition = player ? player->transform()->position() : engine::Vec3{};
    GameUI* ui = gameUI.Get();
    const bool shown = ui && ui->ShowGameOverScreen(customAnimator, playerPosition);
    AdsManager::Instance().showBannerView(false);
    // Without a UI, or when it reports that nothing was shown, the revival check has to start from
    // here or the loss would stop at this point.
    if (!shown) CheckAndShowRevivalPopup();
}

void GameController::CheckAndShowRevivalPopup() {
    LevelController* level = LevelController::Instance();
    RevivalOfferPanel* offer = RevivalOfferPanel::ins.Get();
    // Revival raises numRevival, so with NUMBER_REVIVAL at 1 the first loss gets an offer and the
    // second ends the game. A missing panel ends it too.
    if (level->numRevival < GameConfig::NUMBER_REVIVAL && offer) {
        GameLog::Log("revival offered");
        // Without music the time counts as 0, which is early for any limit that is not negative.
        const float songTime = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
        // Both parts must hold: no free offer has been used yet, and the play count is still
        // within the limit, the limit itself included.
        const bool firstOffer = !PlayerDataStore::IsFreeRevivalUsed &&
                                PlayerDataStore::GetPlayGameCount() <= GameConfig::LAUNCHES_FREE_REVIVAL;
        const bool early = songTime <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL);
        RewardFullAutoShow* automatic = RewardFullAutoShow::ins.Get();
        if (firstOffer || early) {
            offer->Show();
            // Showing the offer uses it up, whether or not the player accepts. An early loss sets
            // this as well, even if it was not the first offer.
            PlayerDataStore::IsFreeRevivalUsed = true;
        } else if (automatic && GameConfig::REPLAY_DIALOG_TYPE == 0 &&
                   AdsManager::Instance().IsRewardedInterstitialAdReady()) {
            // Taken only with dialog type 0 and an ad ready to show; otherwise the ordinary panel
            // appears, so an offer is made either way.
            automatic->Show();
        } else {
            offer->Show();
        }
        return;
    }
    // The game ends a frame later, as it would once the player turned the offer down: the miss
    // that emptied the health is counted first.
    StartCoroutine(GameOverNextFrame());
}

engine::Routine GameController::GameOverNextFrame() {
    co_await engine::NextFrame{};
    gameOver();
}

void GameController::gameOver() {
    LevelController::Instance()->AddScore(score);
    ScoreMultiplierState::ResetMultipliers();
    // With LOSE the coin bonus comes to 0 and the gacha roll returns at once.
    GoToResultScreen(GameResultType::LOSE);
}

// ---------------------------------------------------------------------------------------------
// Revival

void GameController::Revival(bool halfHealth) {
    LevelController::Instance()->numRevival += 1;
    // With a maximum of 100 the bar restarts at 50 or 100. The second health below is refilled
    // whole in both cases.
    if (HealthBar* bar = healthBar.Get())
        bar->SetPlayerHealth(halfHealth ? bar->MAX_HEALTH * 0.5f : bar->MAX_HEALTH);
    if (PlayerHealth2* second = PlayerHealth2::ins.Get()) second->RecoverFull();
    // Reset first, so that without music ResumeAfterRevival does not use the rewind of an earlier
    // revival.
    revivalRewind_ = 0.0f;
    if (MusicController* music = musicController.Get()) {
        // The music cannot go back before its start: a loss in the first seconds rewinds to 0, and
        // the notes move back by as much as the music did.
        const float now = music->GetCurrentTimePlay();
        // With a rewind of 3 s, a loss at 40 s goes back the full 3 to 37, and a loss at 1.2 s
        // goes back 1.2 to 0. The inner max keeps the upper bound from falling below 0, which
        // std::clamp does not allow.
        revivalRewind_ =
            std::clamp(static_cast<float>(GameConfig::REVIVAL_REWIND_TIME), 0.0f, std::max(0.0f, now));
        music->SetTimePlayMusic(now - revivalRewind_);
        music->SetCanGenerateNextNote(true);
    }
    ENGINE_LOG_INFO("revival: rewound {:.2f}s", revivalRewind_);
    StartCoroutine(ResumeAfterRevival());
}

engine::Routine GameController::ResumeAfterRevival() {
    co_await engine::Seconds{0.5};
    // The notes go back further than the music, by timeMoving: a rewind of 3 with a timeMoving of
    // 2 gives 5 seconds.
    const float back = revivalRewind_ + timeMoving;
    playTime -= back;
    if (engine::GameObject* container = boxsContainer.Get()) {
        engine::Vec3 p = container->transform()->localPosition();
        // The shift runs against the notes' travel: down for notes that rise, up for notes that
        // fall. At speed 4, 5 seconds move the container by 20 units.
        p.y += (isNoteDownToUp ? -1.0f : 1.0f) * boxSpeed * back;
        container->transform()->SetLocalPosition(p);
    }
    if (MusicController* music = musicController.Get()) {
        // Measured in song time, as IsUnDying compares it: from 37 s with 3 s of protection,
        // damage counts again at 40 s. Time spent with the music stopped does not use it up.
        unDyingUntil = music->GetCurrentTimePlay() + GameConfig::UNDYING_TIME_AFTER_REVIVAL;
        music->ChangeBPM(music->bpm);
    }
    // Comes last, when notes, play time and protection are already in place.
    startGame(0);
}

// ---------------------------------------------------------------------------------------------
// Leaving

void GameController::GoToHome() {
    AudioManager2::Instance()->StopBGM();
    LevelController* level = LevelController::ins();
    std::string target;
    // An event comes before story mode, and its id serves directly as the scene name.
    if (level && !level->eventId.empty())
        target = level->eventId;
    else if (level && level->IsStoryMode())
        target = SCENE_MODE_SELECT();
    else
        target = SCENE_LEVEL_SELECT();
    // A menu scene that is not registered must not leave the player stuck in the game.
    if (!engine::SceneManager::IsRegistered(target)) target = SCENE_HOME;
    LoadScene(target);
}

void GameController::StartLoadNextLevel() {
    // A load already under way is kept. If starting one fails, the handle stays empty and a later
    // call tries again.
    if (nextSceneLoad) return;
    nextSceneLoad = engine::SceneManager::LoadSceneAsync(LevelController::GetSceneGameName());
    // The scene loads in the background but must not take over while the current one is still in
    // use; whoever switches scenes has to allow activation.
    if (nextSceneLoad) nextSceneLoad->allowSceneActivation = false;
}

} // namespace game
