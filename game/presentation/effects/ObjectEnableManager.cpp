/*
 * Turns mode numbers from stage data into one more condition in Awake, then checks the whole list
 * once in Start.
 */
#include "game/presentation/effects/ObjectEnableManager.h"

#include "engine/core/GameObject.h"

namespace game {

bool ObjectEnableManager::AreAllConditionsMet() const {
    // An empty reference counts as met; the first condition that is not enabled settles the
    // answer.
    for (const auto& ref : objectEnables)
        if (auto* condition = ref.Get(); condition && !condition->IsEnabled()) return false;
    return true;
}

void ObjectEnableManager::Awake() {
    if (gameModes.empty()) return;
    auto* condition = gameObject()->AddComponent<ObjectEnableByGameModeCondition>();
    // The numbers are cast to GameMode without a range check.
    for (int mode : gameModes) condition->gameModes.push_back(static_cast<GameMode>(mode));
    condition->notInMode = notInMode;
    objectEnables.emplace_back(condition);
}

void ObjectEnableManager::Start() {
    if (!AreAllConditionsMet()) gameObject()->SetActive(false);
}

} // namespace game
