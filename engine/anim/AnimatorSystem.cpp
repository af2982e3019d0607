#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <memory>

namespace engine::anim {
namespace {
// Never destroyed: animators that outlive static destruction order may still unregister.
std::shared_ptr<AnimatorSystem>& Shared() {
    static auto* system = new std::shared_ptr<AnimatorSystem>();
    return *system;
}
} // namespace

AnimatorSystem& AnimatorSystem::Instance() {
    auto& system = Shared();
    if (!system) system.reset(new AnimatorSystem());
    if (!system->added_) {
        system->added_ = true;
        Engine::Instance().AddSystem(system);
    }
    return *system;
}

void AnimatorSystem::Register(Animator* animator) {
    if (!animator || animator->registered_) return;
    animator->registered_ = true;
    animators_.push_back(animator->Handle());
}

void AnimatorSystem::Unregister(Animator* animator) {
    if (!animator || !animator->registered_) return;
    animator->registered_ = false;
    auto& system = Shared();
    if (!system) return;
    auto& list = system->animators_;
    list.erase(std::remove(list.begin(), list.end(), animator->Handle()), list.end());
}

void AnimatorSystem::OnAnimate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // An animator's events may enable, disable or destroy animators: walk a copy, and look each
    // one up again (one enabled during the pass waits for the next frame). The copy reuses its
    // memory from frame to frame.
    pass_.assign(animators_.begin(), animators_.end());
    for (ObjectHandle h : pass_) {
        auto* animator = static_cast<Animator*>(ObjectRegistry::Get(h));
        if (!animator || !animator->registered_ || !animator->isActiveAndEnabled()) continue;
        animator->Advance(animator->updateMode == AnimatorUpdateMode::UNSCALED_TIME ? unscaled : scaled);
    }
}

void AnimatorSystem::OnShutdown() {
    for (ObjectHandle h : animators_)
        if (auto* animator = static_cast<Animator*>(ObjectRegistry::Get(h))) animator->registered_ = false;
    animators_.clear();
    added_ = false;
}

} // namespace engine::anim
