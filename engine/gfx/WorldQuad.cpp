#include "engine/gfx/WorldQuad.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine::gfx {

void WorldQuad::Corners(Vec3 eye, Vec3 (&out)[4]) const {
    const Vec3 centre = transform()->position() + offset;
    const Vec3 scale = transform()->lossyScale();
    const float halfWidth = 0.5f * size.x * std::abs(scale.x);
    if (facing == QuadFacing::FLAT) {
        const float halfLength = 0.5f * size.y * std::abs(scale.z);
        out[0] = centre + Vec3{-halfWidth, 0, halfLength};
        out[1] = centre + Vec3{halfWidth, 0, halfLength};
        out[2] = centre + Vec3{halfWidth, 0, -halfLength};
        out[3] = centre + Vec3{-halfWidth, 0, -halfLength};
        return;
    }
    const float halfHeight = 0.5f * size.y * std::abs(scale.y);
    Vec3 right{1, 0, 0};
    if (facing == QuadFacing::BILLBOARD) {
        // Turned about the vertical only: the picture stays upright however high the eye is.
        const float dx = centre.x - eye.x, dz = centre.z - eye.z;
        const float length = std::sqrt(dx * dx + dz * dz);
        if (length > 1e-5f) right = {dz / length, 0, -dx / length};
    }
    const Vec3 up{0, halfHeight, 0};
    const Vec3 across = right * halfWidth;
    out[0] = centre - across + up;
    out[1] = centre + across + up;
    out[2] = centre + across - up;
    out[3] = centre - across - up;
}

} // namespace engine::gfx
