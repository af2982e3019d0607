#pragma once
// Tween: the handle of one tween (a value, a transform property or a shake). The factories in
// ValueTweens.h, TransformTweens.h and Shakes.h make them; they start playing on the next
// update of the TweenManager without further calls.

#include "engine/tween/Ease.h"
#include "engine/tween/TweenControls.h"

namespace engine::tween {

/// Handle of one tween.
class Tween : public TweenControls<Tween> {
public:
    using TweenControls<Tween>::TweenControls;

    /// The curve of its progress (OutQuad unless set; shakes start Linear).
    Tween& SetEase(Ease ease);
    /// The end value is an offset added to the value read when the tween starts. Only before it starts.
    Tween& SetRelative(bool relative = true);
    /// Starts at the end value and goes back to the value read when the tween starts (after its
    /// delay). Only before it starts.
    Tween& From();
};

} // namespace engine::tween
