#pragma once
// The one argument a clip event carries to its handlers: nothing, a string, a float or an int.

#include <string>

namespace engine::anim {

/// What an event argument holds.
enum class AnimationEventArgType { NONE, STRING, FLOAT, INT };

/// Argument of a clip event. Only the field named by `type` is meaningful; the others keep
/// their defaults, so a handler reading the wrong one gets "", 0 or 0 rather than garbage.
struct AnimationEventArg {
    AnimationEventArgType type = AnimationEventArgType::NONE;
    std::string stringValue; ///< set when type is STRING
    float floatValue = 0;    ///< set when type is FLOAT
    int intValue = 0;        ///< set when type is INT

    /// An argument holding a string.
    static AnimationEventArg String(std::string value);
    /// An argument holding a float.
    static AnimationEventArg Float(float value);
    /// An argument holding an int.
    static AnimationEventArg Int(int value);

    bool operator==(const AnimationEventArg&) const = default;
};

} // namespace engine::anim
