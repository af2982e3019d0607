#pragma once
// Shakes of a transform's local position, local scale or local rotation about z. The offset's
// path (what vibrato, randomness, strength and fadeOut mean) is defined in ShakeTween.h. At the
// end the value is back exactly where it was when the shake started. Like the other transform
// tweens, a shake's target is the transform's game object.

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

/// Shakes the local position in x and y by up to `strength` units.
Tween ShakePosition(Transform* transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
/// Shakes the local scale in x and y by up to `strength`.
Tween ShakeScale(Transform* transform, float duration, float strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
/// Shakes the local rotation about z by up to `strength` degrees.
Tween ShakeRotation(Transform* transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

} // namespace engine::tween
