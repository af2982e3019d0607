/*
 * Stands between the settings screen and the running game. Each call is passed on to the
 * controller that GameController::THIS holds at that moment; with none there, the commands do
 * nothing and the queries answer 0 or false.
 */
#include "game/gameplay/GameSettingsLink.h"

#include "game/gameplay/GameController.h"

namespace game {

GameController* GameSettingsLink::Game() {
    return GameController::THIS.Get();
}

void GameSettingsLink::Awake() {
    Register(this);
}

// Undoes the registration made in Awake, so that settings calls stop coming to a component that is
// going away.
void GameSettingsLink::OnDestroy() {
    Unregister(this);
}

void GameSettingsLink::LoadNoteTimeDelayConfig() {
    if (GameController* gc = Game()) gc->LoadNoteTimeDelayConfig();
}

float GameSettingsLink::NoteTimeDelay() const {
    const GameController* gc = Game();
    return gc ? gc->noteTimeDelay : 0.0f;
}

bool GameSettingsLink::IsHasNoteDownToUp() const {
    const GameController* gc = Game();
    return gc && gc->IsHasNoteDownToUp();
}

void GameSettingsLink::LoadTapAreaPositionConfig() {
    if (GameController* gc = Game()) gc->LoadTapAreaPositionConfig();
}

void GameSettingsLink::UpdateTapAreaPosition(float duration) {
    if (GameController* gc = Game()) gc->UpdateTapAreaPosition(duration);
}

float GameSettingsLink::CalculateTapAreaPositionY() const {
    const GameController* gc = Game();
    return gc ? gc->CalculateTapAreaPositionY() : 0.0f;
}

void GameSettingsLink::UpdateBoxPosition(float delta) {
    if (GameController* gc = Game()) gc->UpdateBoxPosition(delta);
}

void GameSettingsLink::SetTapAreaTransparent() {
    if (GameController* gc = Game()) gc->SetTapAreaTransparent();
}

} // namespace game
