// GameController: start-up, countdown, pause and resume, destruction, match record
//   Start-up     Awake, Start (scene start step), initGame, LoadConfig
//   Start        StartIntroAfterLoad, startGame, DelayedCountdown, Countdown
//   Pause        PauseGame, ResumeGame, PauseTutorial, ResumeTutorial, ResumeStageMedia
//   Music host   OnMusicLoadError, OnChartMissing
//   Other        AutoPlay, StopAutoPlay, OnDestroy, record accessors, RefreshScoreInfo

#include "game/gameplay/GameController.h"

#include "engine/anim/Animator.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/gameplay/AutoPlaySkill.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/gameplay/lucky/LuckyItem.h"
#include "game/online/StageVideoPlayer.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/presentation/GameScoreInfo.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/BannerArea.h"
#include "game/songs/LevelController.h"

#include <cmath>

namespace game {

namespace {

std::vector<engine::anim::Animator*> StageAnimators(MapData* stage) {
    if (!stage) return {};
    return stage->gameObject()->GetComponentsInChildren<engine::anim::Animator>(false);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Start-up

void GameController::Awake() {
    THIS = this;
    LevelController* level = LevelController::ins();
    const double since = level ? engine::Time::realtimeSinceStartup() - level->timeStartLoadGame : 0.0;
    GameLog::Log("Time loaded scene game : " + std::to_string(since));
}

void GameController::Start() {
    // What the menus made current goes: the loading below mounts the song's map again, so that a
    // game holds only the bundles it uses.
    AssetDeliveryDownload::Instance()->UnloadAllCurrentAssets();
    // The bottom banner stays off the lanes unless the configuration keeps it in play.
    AdsManager::Instance().hideBannerView(false);
    if (BannerArea* area = BannerArea::ins.Get()) {
        engine::Ref<GameController> self(this);
        bannerConnection_ = area->onSizeChanged.Connect([self] {
            if (self) self->OnBannerSizeChanged();
        });
    }
    if (GameConfig::IS_AUTO_PLAY) {
        // The flag alone asks for automatic play; the notes play themselves through the skill's switch.
        AutoPlay();
        if (engine::GameObject* bottom = bottom1Transform.Get()) {
            engine::Vec3 p = bottom->transform()->localPosition();
            bottom->transform()->SetLocalPosition({p.x, -2.85f, p.z});
        }
    }
    LevelController* level = LevelController::Instance();
    const Song* song = level->GetCurrentSong();
    if (!song) {
        ENGINE_LOG_ERROR("[GameController] no current song to play");
        GoToHome();
        return;
    }
    initGame(*song, "", 0);
    RefreshScoreInfo();
    RefreshHudVisibility();
    AudioManager2::Instance()->StopBGM();
    AnalyticsHub::Instance().GameEvents().LogProgressionStart(GameModeName(level->gameMode) + "_song_index_" +
                                                              std::to_string(level->currentSongId));
}

void GameController::initGame(const Song& song, const std::string& /*text*/, int /*flag*/) {
    LevelController* level = LevelController::Instance();
    SetMatchRecorder(
        CreateMatchRecorder(song.id, song.week, song.weekId, static_cast<int>(level->gameDifficultMode)));
    songID = song.id;
    isDataSwap = song.isDataSwap;
    boxSquarePool = GetBoxPool("", false);
    boxSquareLongPool = GetBoxPool("", true);
    LoadConfig();
    StartCoroutine(LoadGameCor(song));
}

void GameController::LoadConfig() {
    LoadTapAreaPositionConfig();
    baseBoxSpeed = GameConfig::BASE_BOX_SPEED;
    LoadNoteTimeDelayConfig();
}

// ---------------------------------------------------------------------------------------------
// Start of play

void GameController::StartIntroAfterLoad() {
    AudioManager2::Instance()->StopBGM();
    isAnimationDone = true;
    if (introAnimations) {
        for (auto& object : *introAnimations)
            if (object) engine::Destroy(object.Get());
        introAnimations->clear();
    }
    if (!isGameStarted) startGame(1);
}

void GameController::startGame(int kind) {
    if (!isAnimationDone) return;
    MusicController* music = musicController.Get();
    if (kind != 2 && (!music || !music->CanStartGame())) return;
    isGameStarted = true;
    if (kind > 0 && music) music->SetCanGenerateNextNote(true);
    StartDelayedCountdown(false);
}

void GameController::StartDelayedCountdown(bool isPause) {
    StartCoroutine(DelayedCountdown(isPause));
}

engine::Routine GameController::DelayedCountdown(bool isPause) {
    co_await engine::EndOfFrame{};
    if (countdownRoutine) StopCoroutine(countdownRoutine);
    const float seconds = isPause ? 2.0f : std::fabs(2.0f - timeMoving);
    countdownRoutine = StartCoroutine(Countdown(seconds, isPause));
    if (GameUI* ui = gameUI.Get()) {
        MusicController* music = musicController.Get();
        ui->StartGameCount(music ? static_cast<float>(music->bpm) : 0.0f);
    }
    StartCoroutine(StartZoomCor());
}

engine::Routine GameController::Countdown(float seconds, bool isPause) {
    co_await engine::Seconds{seconds};
    if (gameState == GameState::PAUSE) co_return;
    if (GameUI* ui = gameUI.Get()) ui->EndAnimation();
    RefreshHudVisibility();
    engine::Until loaded{[this] { return isLoadDone; }};
    co_await loaded;
    // A pause taken while the load finished must not be overridden by the start of play.
    if (gameState == GameState::PAUSE) co_return;
    gameState = GameState::PLAYING;
    if (!isPause) currentTimeMusic = static_cast<float>(timeWaitBeforStart);
    // The music is started by the audio clock, not by this routine: a wait in frames would start it
    // on a frame boundary, up to a frame away from the moment the notes of the lead-in expect it.
    ScheduleMusicStart();
    if (leadInRemaining > 0) co_await engine::Seconds{leadInRemaining};
    if (gameState == GameState::PAUSE) co_return;
    ResumeStageMedia();
    countdownRoutine = {};
}

// ---------------------------------------------------------------------------------------------
// Pause and resume

void GameController::PauseGame() {
    switch (gameState) {
    case GameState::PREPARING:
    case GameState::PLAYING:
        gameState = GameState::PAUSE;
        bannerUpWhenPaused_ = AdsManager::Instance().isShowBanner;
        break;
    case GameState::PAUSE:
    case GameState::PAUSE_TUTORIAL:
        break;
    case GameState::GAME_OVER:
    case GameState::PRE_GAME_OVER:
        // The song is over: a pause here would let ResumeGame start it again.
        return;
    }
    if (MusicController* music = musicController.Get()) music->PauseMusic();
    if (MapData* stage = mapData.Get())
        for (StageVideoPlayer* video : stage->gameObject()->GetComponentsInChildren<StageVideoPlayer>(false))
            video->Pause();
    for (engine::anim::Animator* animator : StageAnimators(mapData.Get())) {
        bool stored = false;
        for (auto& [ref, speed] : pausedAnimatorSpeeds) stored = stored || ref.Get() == animator;
        if (!stored) pausedAnimatorSpeeds.emplace_back(animator, animator->speed);
        animator->speed = 0;
    }
}

void GameController::ResumeGame() {
    // Only a paused game resumes; from any other state a resume would restart play that has ended
    // or has not been set up.
    if (gameState != GameState::PAUSE) return;
    gameState = GameState::PREPARING;
    // The banner shown over the pause may stay for play: the line then stands clear of it.
    OnBannerSizeChanged();
    if (isGameStarted)
        StartDelayedCountdown(playTime > 0);
    else
        startGame(1);
}

void GameController::PauseTutorial() {
    if (gameState != GameState::PLAYING) return;
    gameState = GameState::PAUSE_TUTORIAL;
    if (MusicController* music = musicController.Get()) music->PauseMusic();
}

void GameController::ResumeTutorial() {
    if (gameState != GameState::PAUSE_TUTORIAL) return;
    gameState = GameState::PLAYING;
    if (MusicController* music = musicController.Get()) music->PlayMusic();
}

void GameController::ResumeStageMedia() {
    if (MapData* stage = mapData.Get())
        for (StageVideoPlayer* video : stage->gameObject()->GetComponentsInChildren<StageVideoPlayer>(false))
            if (video->isPlayed) {
                video->Play();
                break;
            }
    for (engine::anim::Animator* animator : StageAnimators(mapData.Get()))
        for (auto& [ref, speed] : pausedAnimatorSpeeds)
            if (ref.Get() == animator) animator->speed = speed;
    // The boost's star is offered once, at the first start or resume.
    if (ScoreMultiplierState::isLuckyStarBoost)
        if (LuckyItemManager* lucky = LuckyItemManager::ins.Get()) {
            lucky->GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);
            ScoreMultiplierState::isLuckyStarBoost = false;
        }
}

// ---------------------------------------------------------------------------------------------
// Music host

void GameController::OnMusicLoadError() {
    ENGINE_LOG_ERROR("[GameController] the audio of '{}' cannot be loaded", songID);
    GoToHome();
}

void GameController::OnChartMissing() {
    ENGINE_LOG_ERROR("[GameController] no chart for '{}'", songID);
    GoToHome();
}

// ---------------------------------------------------------------------------------------------
// Automatic play, destruction, record

void GameController::AutoPlay() {
    GameConfig::IS_AUTO_PLAY = true;
    AutoPlaySkill::TRIGGERED_AUTO_PLAY = true;
    RefreshScoreInfo();
}

void GameController::StopAutoPlay() {
    GameConfig::IS_AUTO_PLAY = false;
    AutoPlaySkill::TRIGGERED_AUTO_PLAY = false;
    RefreshScoreInfo();
}

void GameController::OnDestroy() {
    engine::tween::KillAll(this);
    speedTween_.Kill();
    if (MusicController* music = musicController.Get()) music->Dispose();
    engine::input::Input::ClearLaneTouchPositions();
    if (HealthBar* bar = dieSource_.Get()) bar->onDie.Disconnect(dieConnection_);
    if (BannerArea* area = BannerArea::ins.Get()) area->onSizeChanged.Disconnect(bannerConnection_);
    StopAutoPlay();
    if (THIS.Get() == this) THIS.Reset();
}

std::shared_ptr<MatchRecorder> GameController::GetMatchRecorder() const {
    return matchRecorder;
}

void GameController::SetMatchRecorder(std::shared_ptr<MatchRecorder> record) {
    matchRecorder = record ? std::move(record) : std::make_shared<MatchRecorder>();
}

void GameController::RefreshScoreInfo() {
    GameUI* ui = gameUI.Get();
    if (!ui) return;
    LevelController* level = LevelController::ins();
    GameScoreInfo info;
    if (level)
        if (const Song* song = level->GetCurrentSong()) {
            info.singer = song->singer;
            info.songName = song->songName;
        }
    info.score = (level ? level->currentScore : 0) + score;
    info.missCount = missCount;
    info.accuracy = GetAccuracy();
    info.combo = combo;
    info.speedRate = GetSpeedRate();
    info.isBotPlay = level && level->isBotPlay;
    info.isAutoPlay = GameConfig::IS_AUTO_PLAY;
    // Landscape free play has the width for both halves of the line side by side.
    info.isSingleLine = level && level->gameMode == GameMode::FreePlayLandscape;
    ui->UpdateScoreInfo(info);
}

} // namespace game
