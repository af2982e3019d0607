/*
 * Builds the state graph an animator plays and checks it as it is built, so that playback can work
 * with plain indices. Parameters and states get the next free index when added, and AddTransition
 * turns names into those indices, so both must exist before a transition that uses them. Refused
 * additions log a warning, return false and leave the controller as it was. Nothing here removes
 * an entry, which keeps indices held by resolved transitions and animators valid.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/debug/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::anim {
namespace {
// Decides which tests make sense for a type. IF_NOT is limited to bools, and equality to ints,
// since ConditionsHold compares exactly and a computed float rarely lands on a threshold.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
    case M::IF:
        return type == T::BOOL || type == T::TRIGGER;
    case M::IF_NOT:
        return type == T::BOOL;
    case M::GREATER:
    case M::LESS:
        return type == T::FLOAT || type == T::INT;
    case M::EQUALS:
    case M::NOT_EQUAL:
        return type == T::INT;
    }
    return false;
}
} // namespace

bool AnimatorController::AddParameter(AnimatorParameter parameter) {
    if (parameter.name.empty() || parameterIndex_.contains(parameter.name)) {
        ENGINE_LOG_WARN("AnimatorController '{}': parameter '{}' refused (empty or taken)", name,
                        parameter.name);
        return false;
    }
    if (!std::isfinite(parameter.defaultFloat)) parameter.defaultFloat = 0;
    if (parameter.type == AnimatorParameterType::TRIGGER) parameter.defaultBool = false;
    // The index is the size before the push, and the name is copied into the map before
    // `parameter` is moved from on the next line.
    parameterIndex_.emplace(parameter.name, static_cast<int>(parameters_.size()));
    parameters_.push_back(std::move(parameter));
    return true;
}

bool AnimatorController::AddTrigger(std::string parameterName) {
    return AddParameter({std::move(parameterName), AnimatorParameterType::TRIGGER});
}

bool AnimatorController::AddBool(std::string parameterName, bool defaultValue) {
    AnimatorParameter p{std::move(parameterName), AnimatorParameterType::BOOL};
    p.defaultBool = defaultValue;
    return AddParameter(std::move(p));
}

bool AnimatorController::AddFloat(std::string parameterName, float defaultValue) {
    AnimatorParameter p{std::move(parameterName), AnimatorParameterType::FLOAT};
    p.defaultFloat = defaultValue;
    return AddParameter(std::move(p));
}

bool AnimatorController::AddInteger(std::string parameterName, int defaultValue) {
    AnimatorParameter p{std::move(parameterName), AnimatorParameterType::INT};
    p.defaultInt = defaultValue;
    return AddParameter(std::move(p));
}

bool AnimatorController::AddState(AnimatorState state) {
    if (state.name.empty() || stateIndex_.contains(state.name)) {
        ENGINE_LOG_WARN("AnimatorController '{}': state '{}' refused (empty or taken)", name, state.name);
        return false;
    }
    // A bad speed is corrected rather than refused: the state is still added, but with speed 0 its
    // time stands still, so only an outside call such as Play can leave it.
    if (!std::isfinite(state.speed) || state.speed < 0) {
        ENGINE_LOG_WARN("AnimatorController '{}': state '{}' speed {} plays as 0", name, state.name,
                        state.speed);
        state.speed = 0;
    }
    stateIndex_.emplace(state.name, static_cast<int>(states_.size()));
    states_.push_back(std::move(state));
    // Keeps `transitions_` the same length as `states_`, so a state's index also finds its
    // outgoing list, which starts empty.
    transitions_.emplace_back();
    return true;
}

bool AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                                  float speed) {
    AnimatorState state;
    state.name = std::move(stateName);
    // Has to be read before `clip` is moved from on the next line. Without a clip the state does
    // not loop.
    state.loop = clip && clip->loop;
    state.clip = std::move(clip);
    state.speed = speed;
    return AddState(std::move(state));
}

bool AnimatorController::SetDefaultState(std::string_view stateName) {
    const int index = FindState(stateName);
    if (index < 0) {
        ENGINE_LOG_WARN("AnimatorController '{}': no state '{}' to start in", name, stateName);
        return false;
    }
    defaultState_ = index;
    return true;
}

// Everything is gathered in a local `resolved` and stored only at the end, so a refusal halfway
// through the conditions leaves no partial transition behind.
bool AnimatorController::AddTransition(const AnimatorTransition& transition) {
    const std::string fromText = transition.fromAnyState ? std::string("any state") : transition.from;
    auto refuse = [&](std::string_view why) {
        ENGINE_LOG_WARN("AnimatorController '{}': transition {} -> {} refused: {}", name, fromText,
                        transition.to, why);
        return false;
    };
    ResolvedTransition resolved;
    // Here -1 stands for any state, but FindState also returns it for an unknown name; the check
    // below tells the two apart, so a misspelt source is not taken for any state.
    resolved.from = transition.fromAnyState ? -1 : FindState(transition.from);
    if (!transition.fromAnyState && resolved.from < 0) return refuse("no such source state");
    resolved.to = FindState(transition.to);
    if (resolved.to < 0) return refuse("no such target state");
    // With nothing to test, ConditionsHold would be true at once and the source state would be
    // left on its first moving step.
    if (transition.conditions.empty() && !transition.hasExitTime)
        return refuse("it has neither a condition nor an exit time");
    // Zero is accepted, and so are values above 1: an exit time of 2.5 on a looping state waits
    // until halfway through the third pass.
    if (transition.hasExitTime && (!std::isfinite(transition.exitTime) || transition.exitTime < 0))
        return refuse("its exit time is not a normalised time");
    for (const AnimatorCondition& c : transition.conditions) {
        const int p = FindParameter(c.parameter);
        if (p < 0) return refuse("no parameter '" + c.parameter + "'");
        if (!ConditionFits(c.mode, parameters_[p].type))
            return refuse("a condition does not fit the type of '" + c.parameter + "'");
        if (!std::isfinite(c.threshold)) return refuse("a threshold is not a number");
        resolved.conditions.push_back({c.mode, p, c.threshold});
    }
    resolved.hasExitTime = transition.hasExitTime;
    resolved.exitTime = transition.exitTime;
    resolved.canTransitionToSelf = transition.canTransitionToSelf;
    // The order within each list is the order of the calls, and PickTransition takes the first
    // that holds, so add the more specific transition first.
    if (resolved.from < 0)
        anyState_.push_back(std::move(resolved));
    else
        transitions_[resolved.from].push_back(std::move(resolved));
    return true;
}

int AnimatorController::FindState(std::string_view stateName) const {
    auto it = stateIndex_.find(stateName);
    return it == stateIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    auto it = parameterIndex_.find(parameterName);
    return it == parameterIndex_.end() ? -1 : it->second;
}

const std::vector<ResolvedTransition>& AnimatorController::TransitionsFrom(int index) const {
    // Static, so the reference returned for an index out of range stays valid after the call.
    static const std::vector<ResolvedTransition> none;
    if (index < 0 || index >= static_cast<int>(transitions_.size())) return none;
    return transitions_[index];
}

// Clips shared by several states are listed once, compared by pointer and in the order of first
// use; states without a clip are skipped.
std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (const AnimatorState& s : states_)
        if (s.clip && std::find(clips.begin(), clips.end(), s.clip) == clips.end()) clips.push_back(s.clip);
    return clips;
}

} // namespace engine::anim
