#include "game/screens/PauseScreen.h"

#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/songs/LevelController.h"

namespace game {

GameController* PauseScreen::Controller() const {
    return GameController::THIS.Get();
}

bool PauseScreen::IsShown() const {
    return panel && panel->activeSelf();
}

void PauseScreen::Pause() {
    GameController* gc = Controller();
    if (!gc) return;
    gc->PauseGame();
    if (gc->gameState != GameState::PAUSE) return;
    if (panel) panel->SetActive(true);
    // The paused game is a menu: the banner comes up under the panel (unchecked by the in-game
    // rule), and the low receptor line stands clear of it until play goes on and hides it again.
    AdsManager& ads = AdsManager::Instance();
    ads.showBannerView(false);
    ENGINE_LOG_INFO("pause: game paused at time scale {}, banner {}", engine::Time::timeScale(),
                    ads.isShowBanner ? "up" : "not loaded");
    // Everything on the game clock stops with the song: stage tweens, effects, timed steps.
    engine::Time::SetTimeScale(0.0f);
}

void PauseScreen::Resume() {
    engine::Time::SetTimeScale(1.0f);
    if (panel) panel->SetActive(false);
    // An interstitial may come before play goes on; the game resumes when it has closed. Its close
    // brings the banner back, which stays off the lanes in play as before the pause.
    auto resume = [] {
        AdsManager::Instance().hideBannerView(false);
        if (GameController* gc = GameController::THIS.Get()) gc->ResumeGame();
        ENGINE_LOG_INFO("pause: game resumed");
    };
    AdsManager::Instance().ShowAdsAndLoading(
        true,
        [resume](bool shown) {
            if (!shown) resume();
        },
        resume);
    AdsManager::Instance().hideBannerView(false);
}

void PauseScreen::Quit() {
    QuitBy([](GameController& gc) { gc.GoToHome(); });
}

void PauseScreen::QuitBy(const std::function<void(GameController&)>& leave) {
    if (panel) panel->SetActive(false);
    // A slow-motion stage event or a pause may have left the clock slowed; the menus run at full
    // speed, and the options chosen for this song (bot play, a practice range) end with it.
    ENGINE_LOG_INFO("pause: exit, the menus run at 1");
    engine::Time::SetTimeScale(1.0f);
    if (LevelController* level = LevelController::ins()) level->ResetCustomSong();
    // Leaving ends the game: its boosts do not carry over to the next one.
    ScoreMultiplierState::ResetMultipliers();
    if (GameController* gc = Controller()) leave(*gc);
}

void PauseScreen::Replay() {
    if (replaying_) return;
    if (panel) panel->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    StartCoroutine(ReplayCor());
}

engine::Routine PauseScreen::ReplayCor() {
    replaying_ = true;
    ENGINE_LOG_DEBUG("pause: replay");
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    // The boosts were taken for the game left behind; the replay starts without them.
    ScoreMultiplierState::ResetMultipliers();
    if (GameController* gc = Controller()) gc->StartLoadNextLevel();
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    // The replay is a new run: its revives, its scores and a story week start over.
    if (GameController* gc = Controller()) gc->ReplayLevel();
}

void PauseScreen::Start() {
    engine::Ref<PauseScreen> self(this);
    if (auto* resume = btnResume.Get())
        resume->onClick.AddListener([self] {
            if (self) self->Resume();
        });
    if (auto* quit = btnQuit.Get())
        quit->onClick.AddListener([self] {
            if (self) self->Quit();
        });
    if (auto* replay = btnReplay.Get())
        replay->onClick.AddListener([self] {
            if (self) self->Replay();
        });
    if (panel) panel->SetActive(false);
}

void PauseScreen::Update() {
    using engine::input::Input;
    using engine::input::KeyCode;
    // The run being replayed is over: its panel does not come back.
    if (replaying_) return;
    // The key that closed the sub-screen (Escape on its Back) is not also a pause key.
    const std::int64_t frame = engine::Time::frameCount();
    if (subScreen && subScreen->activeSelf()) subScreenFrame_ = frame;
    if (subScreenFrame_ >= frame - 1) return;
    const bool toggle = Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::P);
    if (!IsShown()) {
        if (toggle) Pause();
        return;
    }
    if (toggle || Input::GetKeyDown(KeyCode::Return))
        Resume();
    else if (Input::GetKeyDown(KeyCode::Q))
        Quit();
}

} // namespace game
