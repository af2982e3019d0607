#pragma once
// The named parameters of an animator controller: their kind and the value they start at.

#include <string>

namespace engine::anim {

/// Kinds of animator parameter.
enum class AnimatorParameterType {
    FLOAT,
    INT,
    BOOL,
    TRIGGER, ///< a bool that a transition clears when it is taken
};

/// A parameter as the controller declares it.
struct AnimatorParameter {
    std::string name; ///< unique in its controller
    AnimatorParameterType type = AnimatorParameterType::FLOAT;
    float defaultFloat = 0;   ///< start value of a FLOAT
    int defaultInt = 0;       ///< start value of an INT
    bool defaultBool = false; ///< start value of a BOOL (triggers always start clear)
};

/// The live value of one parameter in one animator.
struct AnimatorParameterValue {
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false; ///< BOOL, and TRIGGER (set = true)
};

} // namespace engine::anim
