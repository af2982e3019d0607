#include "game/screens/PauseScreen.h"

#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ScoreMultiplierState.h"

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
    ENGINE_LOG_DEBUG("pause: game paused");
}

void PauseScreen::Resume() {
    if (panel) panel->SetActive(false);
    if (GameController* gc = Controller()) gc->ResumeGame();
    ENGINE_LOG_DEBUG("pause: game resumed");
}

void PauseScreen::Quit() {
    if (panel) panel->SetActive(false);
    // Leaving ends the game: its boosts do not carry over to the next one.
    ScoreMultiplierState::ResetMultipliers();
    if (GameController* gc = Controller()) gc->GoToHome();
}

void PauseScreen::Replay() {
    if (panel) panel->SetActive(false);
    // The level controller still holds the song: the game scene loaded again plays it from the top.
    engine::Time::SetTimeScale(1.0f);
    // A boost holds for one game: the one started over counts as a new game.
    ScoreMultiplierState::ResetMultipliers();
    ENGINE_LOG_DEBUG("pause: replay");
    // The boosts were taken for the game left behind; the replay starts without them.
    ScoreMultiplierState::ResetMultipliers();
    if (GameController* gc = Controller()) gc->ReloadScene();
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
