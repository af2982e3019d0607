#pragma once
// Components that want the clip events of the animator on their own object implement this, in
// addition to Component. The animator finds them on every event, so receivers added later, and
// those of an Instantiate copy, are reached without any wiring.

#include "engine/anim/AnimationEventArg.h"

#include <string>

namespace engine::anim {

/// Receives the clip events of the animator on the same object.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    /// A clip event named `name` was reached, carrying `arg`.
    virtual void OnAnimationEvent(const std::string& name, const AnimationEventArg& arg) = 0;
};

} // namespace engine::anim
