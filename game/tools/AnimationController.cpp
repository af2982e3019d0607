/*
 * Plays animator clips by name, for direct callers and for clip events alike. Awake supplies the
 * animator if none is set, and both the random draw and the events end in PlayAnimation, which
 * checks the name and then chooses between the character and the bare animator.
 */
#include "game/tools/AnimationController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/songs/Singer.h"

namespace game {

namespace {
// A character's art is a child of the character.
Singer* CharacterOf(engine::GameObject* object) {
    // Looks on the object itself first and then on its direct parent only; a Singer further up is
    // not found.
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<Singer>()) return own;
    engine::Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<Singer>() : nullptr;
}
} // namespace

void AnimationController::Awake() {
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::anim::Animator>(true);
}

void AnimationController::PlayAnimation(const std::string& clip) {
    engine::anim::Animator* a = animator.Get();
    // A missing animator is reported by the same warning as an unknown clip.
    if (!a || !a->HasState(clip)) {
        ENGINE_LOG_WARN("AnimationController on '{}': no clip '{}'", gameObject()->name, clip);
        return;
    }
    if (Singer* character = CharacterOf(a->gameObject())) {
        // The character gets a clip made from the name and the animator's length for it. Returning
        // here keeps this method from also starting the animator directly.
        character->PlayAnimation(engine::anim::AnimationClip(clip, a->GetClipLength(clip)));
        return;
    }
    a->Play(clip);
}

void AnimationController::PlayRandomAnimation() {
    // Works on a copy, so that the controller's clip names can be added without changing the
    // animationClips setting.
    std::vector<std::string> names = animationClips;
    if (names.empty())
        if (engine::anim::Animator* a = animator.Get(); a && a->controller())
            for (const auto& clip : a->controller()->animationClips())
                if (clip) names.push_back(clip->name);
    if (names.empty()) return;
    // The upper bound has to be exclusive, as the result is used as an index: 3 names need a draw
    // of 0, 1 or 2.
    PlayAnimation(
        names[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(names.size())))]);
}

void AnimationController::OnAnimationEvent(const std::string& name,
                                           const engine::anim::AnimationEventArg& arg) {
    // A "PlayAnimation" event without a text argument matches neither branch and does nothing.
    if (name == "PlayAnimation" && arg.type == engine::anim::AnimationEventArgType::STRING)
        PlayAnimation(arg.stringValue);
    else if (name == "PlayRandomAnimation")
        PlayRandomAnimation();
}

void AnimationController::describe(engine::res::Fields<AnimationController>& f) {
    f.Field("animationClips", &AnimationController::animationClips);
}

void AnimationController::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<AnimationController>("AnimationController");
}

} // namespace game
