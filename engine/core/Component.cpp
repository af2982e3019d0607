/*
 * Connects a component to its surroundings: enabling goes through World, which activates or
 * deactivates it, and routines go to RoutineScheduler under the component's own handle, by which
 * they can all be stopped together.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Owner, sequence, list membership and lifecycle flags keep their defaults, so a copy of a running
// component starts unlisted and not yet awoken.
Component::Component(const Component& other)
    : Object(other), type_(other.type_), hooks_(other.hooks_), enabled_(other.enabled_) {}

Component::~Component() {
    // However a component goes (its slot reset, its object freed), no hook list keeps it.
    if (listed_) World::Instance().Unlist(this);
}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Without an owner only the flag is stored; there is nothing to activate yet.
    if (!owner_) return;
    owner_->transform()->MarkLayout(Transform::LAYOUT_CONTROLLERS);
    if (value)
        World::Instance().ActivateComponent(this);
    else
        World::Instance().DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !IsDestroyRequested();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) return {}; // an inactive object cannot run routines
    return RoutineScheduler::Instance().Start(std::move(routine), Handle());
}

void Component::StopCoroutine(RoutineHandle handle) {
    RoutineScheduler::Instance().Stop(handle);
}

void Component::StopAllCoroutines() {
    RoutineScheduler::Instance().StopAll(Handle());
}

} // namespace engine
