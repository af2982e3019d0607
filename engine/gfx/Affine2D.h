#pragma once
// The 2D affine map of a transform (position, z rotation and scale down the tree), taken once
// per draw so that every corner costs a multiply-add instead of a walk up the hierarchy.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace engine::gfx {

/// p -> origin + axisX * p.x + axisY * p.y.
struct Affine2D {
    Vec2 origin;      ///< where the local origin lands
    Vec2 axisX{1, 0}; ///< where a local step along x goes
    Vec2 axisY{0, 1}; ///< where a local step along y goes
    /// Maps a local point.
    Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
    /// Maps a local direction (no translation).
    Vec2 ApplyVector(Vec2 v) const { return axisX * v.x + axisY * v.y; }
    /// The local-to-world map of a transform.
    static Affine2D Of(const Transform& transform);
};

} // namespace engine::gfx
