#pragma once
// A clip event: at a time of the clip, a named operation is called with one argument.

#include "engine/anim/AnimationEventArg.h"

#include <string>

namespace engine::anim {

/// A named call placed at a time of a clip.
struct AnimationEvent {
    float time = 0;           ///< seconds into the clip
    std::string functionName; ///< the name handlers and receivers are called with
    AnimationEventArg arg;    ///< what they are given
};

} // namespace engine::anim
