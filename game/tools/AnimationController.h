#pragma once
// Plays a named or a random clip of the animator on its own object; clip events and buttons call
// it. On a stage character (its own object or the one it is drawn for) the character plays it, so
// that the character's sing and dance poses wait for the clip to end.
//
//   {"type": "AnimationController", "animationClips": ["wave", "spin"]}
//   clip events: {"function": "PlayAnimation", "string": "wave"}, {"function": "PlayRandomAnimation"}

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"

#include <string>
#include <vector>

namespace game {

/// Plays clips of its animator by name.
class AnimationController : public engine::Component, public engine::anim::IAnimationEventReceiver {
public:
    ENGINE_COMPONENT(AnimationController)

    /// Found on its own object (or below it) when the scene starts.
    engine::Ref<engine::anim::Animator> animator;
    /// Names of the clips PlayRandomAnimation draws from (they are the animator's state names);
    /// empty: every clip of the animator's controller.
    std::vector<std::string> animationClips;

    /// Plays the state named like the clip; an unknown name is logged and ignored.
    void PlayAnimation(const std::string& clip);
    /// Plays a clip drawn uniformly from animationClips; nothing without clips.
    void PlayRandomAnimation();

    void Awake() override;
    /// "PlayAnimation" (a text) and "PlayRandomAnimation" from the clips.
    void OnAnimationEvent(const std::string& name, const engine::anim::AnimationEventArg& arg) override;

    static void describe(engine::res::Fields<AnimationController>& f);
    static void RegisterComponentType();
};

} // namespace game
