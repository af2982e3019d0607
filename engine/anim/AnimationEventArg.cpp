/*
 * Each factory starts from a default argument, sets the type tag and fills only the field that tag
 * names, so two arguments built from equal values also compare equal field by field.
 */
#include "engine/anim/AnimationEventArg.h"

#include <utility>

namespace engine::anim {

AnimationEventArg AnimationEventArg::String(std::string value) {
    AnimationEventArg arg;
    arg.type = AnimationEventArgType::STRING;
    arg.stringValue = std::move(value);
    return arg;
}

AnimationEventArg AnimationEventArg::Float(float value) {
    AnimationEventArg arg;
    arg.type = AnimationEventArgType::FLOAT;
    arg.floatValue = value;
    return arg;
}

AnimationEventArg AnimationEventArg::Int(int value) {
    AnimationEventArg arg;
    arg.type = AnimationEventArgType::INT;
    arg.intValue = value;
    return arg;
}

} // namespace engine::anim
