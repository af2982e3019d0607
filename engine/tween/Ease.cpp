/*
 * Computes tween progress from normalised time. Evaluate settles the ends and then picks a closed
 * formula by curve, with the bounce split into its own piecewise helper.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {
constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas with the same curvature, whose offsets make neighbours meet at 1, the floor the
// curve bounces on. At t = 0.5 the second applies: 0.5 - 0.5455 = -0.0455, giving 0.0156 + 0.75 =
// 0.7656.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
} // namespace

float Evaluate(Ease ease, float t) {
    // The clamp also pins the ends, so curves whose formula rounds near 1 still land exactly.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - u * u;
    case Ease::InOutQuad:
        // Both halves give 0.5 at the middle, so the curve has no jump: 0.25 maps to 0.125 and
        // 0.75 to 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - u * u * u;
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return (1.0f - std::cos(t * PI)) / 2.0f;
    case Ease::OutBack: {
        constexpr float overshoot = 1.70158f;
        // Goes past 1 before settling: t = 0.5 gives 1 - 0.3377 + 0.4254, about 1.088.
        return 1.0f - (overshoot + 1.0f) * u * u * u + overshoot * u * u;
    }
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::OutElastic:
        // Just below t = 1 the formula gives about 1.0005, so the early return for 1 is what makes
        // it finish exactly.
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * PI / 3.0f)) + 1.0f;
    }
    return t;
}

} // namespace engine::tween
