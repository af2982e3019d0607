#include "game/gameplay/PlayerHealth2.h"

#include "game/gameplay/GameController.h"

#include <algorithm>
#include <climits>

namespace game {

void PlayerHealth2::Start() {
    ins = this;
}

void PlayerHealth2::SetHP(int value) {
    GameController* game = GameController::THIS.Get();
    if (!game || !game->isPlaying()) return;
    currentHealth = std::clamp(value, 0, std::max(maxHealth, 0));
    FireRangeTriggers();
    if (currentHealth < 1) game->PreGameOver();
}

void PlayerHealth2::Change(int delta) {
    // Widened so that a huge delta saturates instead of wrapping.
    const long long next = static_cast<long long>(currentHealth) + delta;
    SetHP(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}

void PlayerHealth2::RecoverFull() {
    currentHealth = maxHealth;
    FireRangeTriggers();
}

void PlayerHealth2::FireRangeTriggers() {
    // A copy: a trigger may change the list (or this counter) while it runs.
    const std::vector<HealthChangeTrigger> ranges = listHealthChangeTrigger;
    for (const HealthChangeTrigger& range : ranges)
        if (range.minHealth <= currentHealth && currentHealth <= range.maxHealth)
            if (DoTrigger* trigger = range.animationTrigger.Get()) trigger->Trigger();
}

} // namespace game
