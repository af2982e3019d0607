/*
 * Mirrors a running number in a label and a fill bar, and fires at most one range trigger per
 * Count.
 */
#include "game/screens/results/GameCounter.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void GameCounter::Start() {
    if (auto* bar = progressBar.Get()) bar->fillAmount = 0;
}

void GameCounter::SetCount(float value) {
    currentCount = value;
    if (auto* t = counterText.Get())
        t->SetText(prefixCounterText + fmt::format("{}", value + offsetCountDisplay) + afterFixCounterText);
    // From 0 to 50, a value of 20 fills 0.4 and 60 is clamped to 1.
    if (auto* bar = progressBar.Get()) {
        // An empty range has no fraction to show.
        if (minCount < maxCount)
            bar->fillAmount = std::clamp((value - minCount) / (maxCount - minCount), 0.0f, 1.0f);
        else
            bar->gameObject()->SetActive(false);
    }
}

void GameCounter::Count(float delta) {
    SetCount(currentCount + delta);
    for (const GameCounterEvent& event : listEvents) {
        // Both ends are included: with 0-10 listed before 10-20, landing on 10 fires the first.
        if (event.countMin <= currentCount && currentCount <= event.countMax) {
            if (auto* trigger = event.trigger.Get()) trigger->Trigger();
            return;
        }
    }
}

} // namespace game
