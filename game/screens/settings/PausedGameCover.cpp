/*
 * Begin and End form a pair tied together by covering_, so a repeated Begin or a lone End does
 * nothing. Each looks the game up afresh and acts only if it is paused.
 */
#include "game/screens/settings/PausedGameCover.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "game/gameplay/GameController.h"

namespace game {
namespace {
GameController* PausedGame() {
    GameController* gc = GameController::THIS.Get();
    return gc && gc->gameState == GameState::PAUSE ? gc : nullptr;
}
} // namespace

void PausedGameCover::Begin() {
    if (covering_) return;
    GameController* gc = PausedGame();
    if (!gc) return;
    covering_ = true;
    // Read before the scale is set to 1, or End would have nothing to restore.
    timeScale_ = engine::Time::timeScale();
    if (engine::GameObject* stage = gc->background.Get()) stage->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    ENGINE_LOG_INFO("calibration: over the paused game (stage hidden, time scale 1)");
}

void PausedGameCover::End() {
    if (!covering_) return;
    // Cleared before the game is looked up, so a later Begin works even if the pause has ended
    // meanwhile.
    covering_ = false;
    GameController* gc = PausedGame();
    if (!gc) return;
    if (engine::GameObject* stage = gc->background.Get()) stage->SetActive(true);
    // The pause holds the clock where it held it before the calibration.
    engine::Time::SetTimeScale(timeScale_);
    ENGINE_LOG_INFO("calibration: closed over the paused game (time scale {})", timeScale_);
}

} // namespace game
