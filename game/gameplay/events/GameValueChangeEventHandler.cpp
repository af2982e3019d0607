/*
 * Maps a value to the first range that holds it and runs that range's callbacks, on each new value
 * or only on a change of range. No current range is stored; it is looked up again from the last
 * value.
 */
#include "game/gameplay/events/GameValueChangeEventHandler.h"

#include "game/gameplay/GameController.h"

namespace game {

namespace {
void Run(const GameValueChangeEventData& range) {
    // A copy, since a callback may edit the range's list while it runs.
    const auto calls = range.trigger;
    for (const auto& call : calls)
        if (call) call();
}
} // namespace

void GameValueChangeEventHandler::OnGameValueChange(float value) {
    currentValue = value;
    TriggerEvent();
}

void GameValueChangeEventHandler::TriggerEvent() {
    if (GameValueChangeEventData* range = RangeOf(currentValue)) Run(*range);
}

GameValueChangeEventData* GameValueChangeEventHandler::RangeOf(float v) {
    for (GameValueChangeEventData& range : listEvents)
        if (range.Holds(v)) return &range;
    return nullptr;
}

void GameValueChangeEventHandler::OnEnterRange(float value) {
    const GameValueChangeEventData* old = RangeOf(currentValue);
    GameValueChangeEventData* now = RangeOf(value);
    currentValue = value;
    // With ranges [0, 0.2) and [0.2, 1), going from 0.5 to 0.1 runs the first; 0.1 to 0.15 runs
    // nothing.
    if (now && now != old) Run(*now);
}

void GameAccuracyHandler::Start() {
    // Sets the value without running a range, so the first report runs callbacks only if it lands
    // in a different range.
    if (GameController* gc = GameController::THIS.Get()) currentValue = gc->GetAccuracy();
}

void GameHealthChangeEventHandler::Start() {
    GameController* gc = GameController::THIS.Get();
    HealthBar* bar = gc ? gc->healthBar.Get() : nullptr;
    // The check on MAX_HEALTH avoids a division by zero; without a bar the value stays as it was.
    if (bar && bar->MAX_HEALTH > 0) currentValue = bar->currentHealth / bar->MAX_HEALTH;
}

} // namespace game
