/*
 * Builds transition declarations by chained calls: a factory makes a fresh value, and the calls
 * after it edit that value in place. Names are stored unchecked.
 */
#include "engine/anim/AnimatorTransition.h"

#include <utility>

namespace engine::anim {

AnimatorTransition AnimatorTransition::Between(std::string fromState, std::string toState) {
    AnimatorTransition t;
    t.from = std::move(fromState);
    t.to = std::move(toState);
    return t;
}

AnimatorTransition AnimatorTransition::FromAny(std::string toState) {
    AnimatorTransition t;
    t.fromAnyState = true;
    t.to = std::move(toState);
    return t;
}

AnimatorTransition& AnimatorTransition::When(AnimatorConditionMode mode, std::string parameterName,
                                             float threshold) {
    // Conditions add up, so GREATER 1 and LESS 3 on one parameter make a range. The returned
    // reference dies with a temporary, so a chain begun on a factory result must be stored by
    // value.
    conditions.push_back({mode, std::move(parameterName), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

} // namespace engine::anim
