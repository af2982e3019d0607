#pragma once
// Easing curves: map the normalised time of a tween (0..1) to its normalised progress. Every
// curve starts exactly at 0 and ends exactly at 1; OutBack and OutElastic overshoot in between.

namespace engine::tween {

/// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    OutBounce,
    OutElastic,
};

/// Progress of `ease` at normalised time `t`; t is clamped to 0..1, so the ends are exact.
float Evaluate(Ease ease, float t);

} // namespace engine::tween
