#pragma once
// A state of an animator controller: one clip, played at a speed, looping or not.

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>

namespace engine::anim {

/// One state of a controller.
struct AnimatorState {
    std::string name;                          ///< unique in its controller
    std::shared_ptr<const AnimationClip> clip; ///< none: an empty state of length 0
    float speed = 1;                           ///< multiplies the animator's speed; negative plays as 0
    bool loop = false;                         ///< wraps the clip at its end

    /// Seconds of the clip (0 without a clip).
    float length() const { return clip ? clip->length() : 0.0f; }
};

} // namespace engine::anim
