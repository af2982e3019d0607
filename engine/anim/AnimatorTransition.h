#pragma once
// Transitions between the states of a controller, and the conditions that take them. A transition
// is instant (there is no blending): the target state starts at its beginning in the frame the
// transition is taken.

#include <string>
#include <vector>

namespace engine::anim {

/// How a condition tests its parameter.
enum class AnimatorConditionMode {
    IF,        ///< a BOOL is true, or a TRIGGER is set
    IF_NOT,    ///< a BOOL is false
    GREATER,   ///< a FLOAT or INT is above the threshold
    LESS,      ///< a FLOAT or INT is below the threshold
    EQUALS,    ///< an INT equals the threshold
    NOT_EQUAL, ///< an INT differs from the threshold
};

/// One test on one parameter.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::IF;
    std::string parameter; ///< the parameter tested
    float threshold = 0;   ///< what GREATER, LESS, EQUALS and NOT_EQUAL compare with
};

/// A transition as it is declared. It is taken when all its conditions hold and, with an exit
/// time, once the state's normalised time has reached `exitTime` (1 = the clip's end). A
/// transition needs at least one of the two. The triggers among its conditions are cleared when
/// it is taken. Built in code as `AnimatorTransition::Between("idle", "hit").When(IF, "hit")`.
struct AnimatorTransition {
    /// A transition from state `fromState` to state `toState`.
    static AnimatorTransition Between(std::string fromState, std::string toState);
    /// A transition from any state to state `toState`.
    static AnimatorTransition FromAny(std::string toState);
    /// Adds a condition.
    AnimatorTransition& When(AnimatorConditionMode mode, std::string parameterName, float threshold = 0);
    /// Gives it an exit time (normalised time of the source state).
    AnimatorTransition& AtExitTime(float normalizedTime = 1);
    /// Sets whether a transition from any state may re-enter the state that is playing.
    AnimatorTransition& ToSelf(bool allowed);

    bool fromAnyState = false; ///< leaves whatever state is playing (checked before the others)
    std::string from;          ///< the state it leaves (ignored from any state)
    std::string to;            ///< the state it enters
    std::vector<AnimatorCondition> conditions; ///< all must hold
    bool hasExitTime = false;                  ///< also waits for `exitTime`
    float exitTime = 1;                        ///< normalised time of the source state
    bool canTransitionToSelf = true;           ///< from any state: may re-enter the state that is playing
};

/// A condition with its parameter looked up (an index into the controller's parameters).
struct ResolvedCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::IF;
    int parameter = 0;
    float threshold = 0;
};

/// What an animator checks each frame; built by AnimatorController::AddTransition.
struct ResolvedTransition {
    int from = -1; ///< state index, -1 from any state
    int to = 0;
    std::vector<ResolvedCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = true;
};

} // namespace engine::anim
