#pragma once
// A half-line in world space: where a screen point looks (a perspective camera's ray) and what the
// 3D collision queries cast.

#include "engine/core/Math.h"

namespace engine {

/// A ray from `origin` along `direction` (unit length when made by the engine).
struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    /// The point `distance` along the ray.
    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
