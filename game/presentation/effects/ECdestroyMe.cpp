/*
 * Adds up frame time and destroys the whole object, not just this component, at the limit.
 */
#include "game/presentation/effects/ECdestroyMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"

namespace game {

void ECdestroyMe::Update() {
    elapsed += engine::Time::deltaTime();
    if (elapsed >= deathtimer) engine::Destroy(gameObject());
}

} // namespace game
