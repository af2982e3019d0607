#pragma once
// The trigger kinds scenes wire their reactions with. Each does one thing when fired: raise its
// scene events, set an animator trigger, or (ButtonTrigger) fire a list of triggers on a key.

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/UiEvent.h"
#include "game/core/objects/DoTrigger.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Raises OnTrigger when fired, and its lifecycle events as they happen.
class LogicTrigger : public DoTrigger {
public:
    ENGINE_COMPONENT(LogicTrigger)

    engine::ui::UiEvent<> OnTrigger, OnStart, OnEnableEvent, OnDisableEvent, OnDestroyEvent;

    void Trigger() override { OnTrigger.Invoke(); }
    void Start() override { OnStart.Invoke(); }
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override { OnDisableEvent.Invoke(); }
    void OnDestroy() override { OnDestroyEvent.Invoke(); }
};

/// Sets a named trigger on every animator that has it; flash triggers only while flashes are allowed.
class AnimationTrigger : public DoTrigger {
public:
    ENGINE_COMPONENT(AnimationTrigger)

    std::vector<engine::Ref<engine::anim::Animator>> animators;
    std::string triggerName;

    void Trigger() override;
};

/// An AnimationTrigger fired by a beat or tick event.
class AnimationTick : public AnimationTrigger {
public:
    ENGINE_COMPONENT(AnimationTick)

    /// Bound to a beat or tick event; fires the trigger.
    void Tick(int) { Trigger(); }
};

/// Plays clips when fired: all of them, or a random few. A clip player here is an animator, and
/// playing it restarts its default state's clip.
class AnimationClipTrigger : public DoTrigger {
public:
    ENGINE_COMPONENT(AnimationClipTrigger)

    std::vector<engine::Ref<engine::anim::Animator>> animations;
    /// Below 1: every clip plays; otherwise this many, drawn at random (lowered once to the
    /// number of clips).
    std::int32_t numAnimationRandom = 0;

    void Trigger() override;
};

/// Fires its triggers in order each time its key goes down.
class ButtonTrigger : public engine::Component {
public:
    ENGINE_COMPONENT(ButtonTrigger)

    std::vector<engine::Ref<DoTrigger>> listTrigger;
    engine::input::KeyCode key = engine::input::KeyCode::A;

    void Update() override;
};

} // namespace game
