/*
 * Runs an action after a wait of game time, or moves a routine onto a new holder object that
 * destroys itself once the routine ends.
 */
#include "game/online/delivery/RoutineDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace game {

engine::Routine RoutineDelay::RunAfterDelay(float seconds, std::function<void()> action) {
    co_await engine::Seconds{seconds};
    if (action) action();
}

engine::Routine DetachedRoutineHolder::DestroyWhenComplete(engine::Routine routine) {
    co_await std::move(routine);
    engine::Destroy(gameObject());
}

engine::RoutineHandle DetachedRoutineRunner::StartDetached(engine::Routine routine) {
    engine::GameObject* holder = engine::GameObject::Create("DetachedRoutineHolder");
    auto* component = holder->AddComponent<DetachedRoutineHolder>();
    // The coroutine belongs to the holder's component, so the caller's destruction does not stop
    // it.
    return component->StartCoroutine(component->DestroyWhenComplete(std::move(routine)));
}

} // namespace game
