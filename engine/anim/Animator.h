#pragma once
// Animator: plays an AnimatorController on its object. It keeps the parameter values and the
// playing state; each frame (the engine's animate phase, see AnimatorSystem) it advances the
// state's time by the frame time × `speed` × the state's speed, fires the clip events passed,
// takes at most one transition, and writes the clip's pose to the objects below it.
//
// Rules worth knowing:
// - There is one layer and no blending: a transition switches at once, the new state starting
//   at its beginning (its events at time 0 fire in that frame). IsInTransition is always false.
// - Triggers stay set until a transition that tests them is taken, or ResetTrigger.
// - `speed` 0 (or negative) freezes the animator: no time passes, no event fires, no transition
//   is taken, and the pose of the current state and time is still written each frame.
// - Disabling the animator or its object ends playback: enabled again, it starts over in the
//   default state with the parameters at their defaults.
// - Event handlers and receivers may call anything on the animator (Play, SetTrigger, disable
//   it, destroy its object): the step stops at once when its state or object is gone.
// - An Instantiate copy shares the controller and takes `speed`, `updateMode` and the enabled
//   flag; it starts its own playback, and handlers added with AddEventHandler stay with the
//   original (receivers on the copy's object are found on their own).

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

/// Which frame time drives an animator.
enum class AnimatorUpdateMode {
    NORMAL,        ///< scaled time (pauses with timeScale 0)
    UNSCALED_TIME, ///< real frame time, whatever the time scale
};

/// Plays a controller's states on its object.
class Animator : public Component {
public:
    ENGINE_COMPONENT(Animator)

    /// A function called with the argument of a clip event.
    using EventHandler = std::function<void(const AnimationEventArg&)>;

    Animator() = default;
    /// Copies the settings and the controller, not the playback (see the file comment).
    Animator(const Animator& other);
    ~Animator() override;

    float speed = 1; ///< multiplies the frame time; 0 or negative freezes
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::NORMAL;

    /// Plays `controller` from its default state (parameters at their defaults). Null stops.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller played, possibly null.
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    /// Sets a trigger parameter (logged and ignored when there is no trigger of that name).
    void SetTrigger(std::string_view name);
    /// Clears a trigger parameter.
    void ResetTrigger(std::string_view name);
    /// Writes a float parameter.
    void SetFloat(std::string_view name, float value);
    /// A float parameter (0 when there is none).
    float GetFloat(std::string_view name) const;
    /// Writes a bool parameter.
    void SetBool(std::string_view name, bool value);
    /// A bool parameter, or whether a trigger is set (false when there is none).
    bool GetBool(std::string_view name) const;
    /// Writes an int parameter.
    void SetInteger(std::string_view name, int value);
    /// An int parameter (0 when there is none).
    int GetInteger(std::string_view name) const;
    /// True when the controller has a parameter of that name (of any type).
    bool HasParameter(std::string_view name) const;

    /// Switches to a state at once, at `normalizedTime` of its clip (1 = the end, 1.5 = halfway
    /// through a loop's second pass; negative becomes 0). Events exactly at that time fire on the
    /// next step. An unknown state is logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// True when the controller has a state of that name.
    bool HasState(std::string_view stateName) const;
    /// The state playing (the default state before the first frame; "" without a controller).
    const std::string& GetCurrentStateName() const;
    /// Time in the state over its clip's length: passes of a loop count up (2.25 = a quarter into
    /// the third pass), and a finished clip reads 1 or more. A clip of length 0 reads 1 once any
    /// time has passed.
    float GetCurrentNormalizedTime() const;
    /// Always false: transitions do not blend.
    bool IsInTransition() const { return false; }
    /// Length in seconds of a state's clip (0, logged, for an unknown state).
    float GetClipLength(std::string_view stateName) const;
    /// Length in seconds of the playing state's clip.
    float GetCurrentClipLength() const;

    /// Calls `handler` whenever a clip event named `functionName` fires (after the handlers added
    /// before it, and before the receivers on the object).
    void AddEventHandler(std::string functionName, EventHandler handler);
    /// Drops every handler of that event name.
    void RemoveEventHandlers(std::string_view functionName);

    /// One step of `deltaSeconds` of frame time (before `speed`); AnimatorSystem calls it for
    /// every enabled animator on an active object. Does nothing while disabled or inactive.
    void Advance(float deltaSeconds);

    /// Joins the animate phase.
    void OnEnable() override;
    /// Leaves the animate phase and ends playback (see the file comment).
    void OnDisable() override;

private:
    enum class DispatchResult { CONTINUE, STATE_CHANGED, GONE };

    bool Bound() const { return controller_ && !controller_->states().empty(); }
    int CurrentState() const;
    AnimatorParameterValue* Writable(std::string_view name, AnimatorParameterType type, const char* op);
    std::optional<AnimatorParameterValue> Read(std::string_view name, bool acceptTrigger,
                                               AnimatorParameterType type, const char* op) const;
    void SyncValues();
    void ResetPlayback();
    void Enter(int state, double timeSeconds);
    double NormalizedTime() const;
    bool ConditionsHold(const ResolvedTransition& transition) const;
    const ResolvedTransition* PickTransition() const;
    DispatchResult FireEvents(double from, double to, bool includeFrom);
    DispatchResult Dispatch(const AnimationEvent& event, std::uint64_t serial);
    void ApplyPose();
    bool StillPlaying(std::uint64_t serial) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<AnimatorParameterValue> values_;
    int state_ = -1;           ///< -1: not entered yet (the default state is entered on the next step)
    double time_ = 0;          ///< seconds since the state was entered, every loop pass counted
    bool fresh_ = false;       ///< entered, and its events at `time_` not fired yet
    std::uint64_t serial_ = 0; ///< changes on every state entry and reset
    std::vector<Ref<GameObject>> bindings_; ///< per track of the playing clip
    std::uint64_t boundSerial_ = 0;
    std::map<std::string, std::vector<EventHandler>, std::less<>> handlers_;
    std::set<std::string, std::less<>> unhandledLogged_;
    bool registered_ = false;
    friend class AnimatorSystem;
};

} // namespace engine::anim
