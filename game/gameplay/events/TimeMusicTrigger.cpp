/*
 * Runs a list of actions once the song time is strictly past a moment, with isTriggered as the
 * latch that stops a second run. Each frame the music clock is fed to the check; the debug path
 * can also release the latch, and skipping sets it without running an action.
 */
#include "game/gameplay/events/TimeMusicTrigger.h"

#include "game/core/math/RandomPick.h"
#include "game/gameplay/GameController.h"

#include <algorithm>

namespace game {

void TimeMusicTrigger::Update() {
    if (isTriggered) return;
    GameController* gc = GameController::THIS.Get();
    if (!gc) return;
    if (MusicController* music = gc->musicController.Get()) CheckAndTrigger(music->GetCurrentTimePlay());
}

void TimeMusicTrigger::CheckAndTrigger(float time) {
    if (time > timeTrigger && !isTriggered) Fire();
}

void TimeMusicTrigger::DebugCheckAndTrigger(float time) {
    CheckAndTrigger(time);
    if (time < timeTrigger && isTriggered) isTriggered = false;
}

void TimeMusicTrigger::SkipAll(float time) {
    if (time > timeTrigger && !isTriggered) isTriggered = true;
}

void TimeMusicTrigger::Fire() {
    // Set before the actions run, so an action that leads back to the check cannot fire the list
    // again.
    isTriggered = true;
    if (numTriggerRandom < 1) {
        // The actions listed when it fired, in order, by index: an action may change the list.
        const std::size_t listed = listTrigger.size();
        for (std::size_t i = 0; i < listed && i < listTrigger.size(); ++i)
            if (DoTrigger* action = listTrigger[i].Get()) action->Trigger();
        return;
    }
    // A shuffled copy leaves listTrigger in its authored order and keeps the loop steady if an
    // action edits that list.
    std::vector<engine::Ref<DoTrigger>> actions = listTrigger;
    RandomPick::Shuffle(actions);
    // The lowered number is stored in the field: 5 wanted from 3 actions becomes 3 from then on.
    if (static_cast<std::size_t>(numTriggerRandom) > actions.size())
        numTriggerRandom = static_cast<std::int32_t>(actions.size());
    const auto count = static_cast<std::size_t>(numTriggerRandom);
    for (std::size_t i = 0; i < count; ++i)
        if (DoTrigger* action = actions[i].Get()) action->Trigger();
}

} // namespace game
