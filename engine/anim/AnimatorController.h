#pragma once
// AnimatorController: the states, transitions and parameters an animator runs. It is built once
// (in code or from a data file) and shared: every animator that plays it, Instantiate copies
// included, holds the same controller and keeps only its own playback state and parameter values.
// A controller only grows; entries that would not make sense (duplicate names, unknown states or
// parameters, conditions that do not fit their parameter) are refused and logged at the door.

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

/// States, transitions and parameters of an animator.
class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::string controllerName) : name(std::move(controllerName)) {}

    std::string name; ///< for logs and tools

    /// Declares a parameter. False (logged) when the name is empty or taken.
    bool AddParameter(AnimatorParameter parameter);
    /// Shorthands of AddParameter.
    bool AddTrigger(std::string parameterName);
    bool AddBool(std::string parameterName, bool defaultValue = false);
    bool AddFloat(std::string parameterName, float defaultValue = 0);
    bool AddInteger(std::string parameterName, int defaultValue = 0);

    /// Adds a state; the first one added is the default state. False (logged) when the name is
    /// empty or taken. A negative or non-finite speed becomes 0.
    bool AddState(AnimatorState state);
    /// Adds a state playing `clip` at `speed`, looping when the clip does.
    bool AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    /// Makes a state the one animators start in. False (logged) when there is no such state.
    bool SetDefaultState(std::string_view stateName);

    /// Adds a transition, checked in the order added (those from any state first). False (logged)
    /// when a state or parameter it names is missing, a condition does not fit its parameter's
    /// type, or it has neither a condition nor an exit time.
    bool AddTransition(const AnimatorTransition& transition);

    /// Index of a state, or -1.
    int FindState(std::string_view stateName) const;
    /// Index of a parameter, or -1.
    int FindParameter(std::string_view parameterName) const;

    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    /// The transitions from any state, in the order added.
    const std::vector<ResolvedTransition>& anyStateTransitions() const { return anyState_; }
    /// The transitions leaving state `index`, in the order added (empty for a bad index).
    const std::vector<ResolvedTransition>& TransitionsFrom(int index) const;
    /// Index of the default state, -1 while there are no states.
    int defaultState() const { return states_.empty() ? -1 : defaultState_; }
    /// Each clip its states play, once, in state order.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<std::vector<ResolvedTransition>> transitions_; ///< per source state
    std::vector<ResolvedTransition> anyState_;
    std::map<std::string, int, std::less<>> parameterIndex_;
    std::map<std::string, int, std::less<>> stateIndex_;
    int defaultState_ = 0;
};

} // namespace engine::anim
