#pragma once
// Tweens of a transform: position (world or local), local scale and rotation about z. The
// transform's game object becomes the tween's target, so the tween ends (silently) when the
// object is destroyed and KillAll(object) or KillAll(transform) finds it. A null transform gives
// a tween that does nothing but still runs its callbacks.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

/// Moves the world position to `end` over `duration` seconds.
Tween Move(Transform* transform, Vec3 end, float duration);
/// Moves the local position to `end` over `duration` seconds.
Tween MoveLocal(Transform* transform, Vec3 end, float duration);
/// Scales (local scale) to `end` over `duration` seconds.
Tween Scale(Transform* transform, Vec3 end, float duration);
/// Scales (local scale) uniformly to (end, end, end) over `duration` seconds.
Tween Scale(Transform* transform, float end, float duration);
/// Turns the world rotation about z to `degrees` over `duration` seconds (no wrapping: 0 to 360
/// is a full turn).
Tween Rotate(Transform* transform, float degrees, float duration);
/// Turns the local rotation about z to `degrees` over `duration` seconds.
Tween RotateLocal(Transform* transform, float degrees, float duration);

} // namespace engine::tween
