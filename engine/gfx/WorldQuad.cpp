/*
 * Works out where the four corners of a quad lie in the world for a given eye position. A flat
 * quad ignores the eye, and one laid along an axis is built from that axis's part across the line
 * of sight. Upright quads and billboards share the last block, which also takes an ALONG quad
 * whose direction cannot be determined.
 */
#include "engine/gfx/WorldQuad.h"

#include "engine/core/Transform.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine::gfx {

void WorldQuad::Corners(Vec3 eye, Vec3 (&out)[4]) const {
    const Vec3 centre = transform()->position() + offset;
    const Vec3 scale = transform()->lossyScale();
    // Scales are taken without sign, so a negative scale neither mirrors the quad nor changes the
    // corner order.
    const float halfWidth = 0.5f * size.x * std::abs(scale.x);
    if (facing == QuadFacing::FLAT) {
        const float halfLength = 0.5f * size.y * std::abs(scale.z);
        out[0] = centre + Vec3{-halfWidth, 0, halfLength};
        out[1] = centre + Vec3{halfWidth, 0, halfLength};
        out[2] = centre + Vec3{halfWidth, 0, -halfLength};
        out[3] = centre + Vec3{-halfWidth, 0, -halfLength};
        return;
    }
    if (facing == QuadFacing::ALONG) {
        const glm::vec3 view = glm::vec3(centre.x - eye.x, centre.y - eye.y, centre.z - eye.z);
        const glm::vec3 direction(axis.x, axis.y, axis.z);
        // Normalising a vector of no length would give invalid numbers, so an eye at the centre or
        // a zero axis falls through to the billboard.
        if (glm::length(view) > 1e-5f && glm::length(direction) > 1e-5f) {
            const glm::vec3 v = glm::normalize(view);
            // The axis as the camera sees it: its part across the line of sight.
            const glm::vec3 seen = direction - v * glm::dot(direction, v);
            // Relative to the axis length, so the end-on test does not depend on how long an axis
            // was given.
            if (glm::length(seen) > 1e-3f * glm::length(direction)) {
                const glm::vec3 a = glm::normalize(seen);
                const glm::vec3 r = glm::normalize(glm::cross(a, v));
                // A body stretched along the axis, seen at an angle: its length foreshortened, its
                // girth showing where the axis turns towards the eye.
                const float sine = glm::length(seen) / glm::length(direction);
                const float cosine = std::abs(glm::dot(direction, v)) / glm::length(direction);
                const float stretched = 0.5f * size.y * std::abs(scale.z) * sine;
                const float girth = halfWidth * cosine;
                // With a sine of 0.6, a cosine of 0.8, a half length of 5 and a half width of 1,
                // this is sqrt(3² + 0.8²), about 3.1. Seen side on, it is the full half length.
                const float halfLength = std::sqrt(stretched * stretched + girth * girth);
                const Vec3 along{a.x * halfLength, a.y * halfLength, a.z * halfLength};
                const Vec3 across{r.x * halfWidth, r.y * halfWidth, r.z * halfWidth};
                out[0] = centre - across + along;
                out[1] = centre + across + along;
                out[2] = centre + across - along;
                out[3] = centre - across - along;
                return;
            }
        }
    }
    const float halfHeight = 0.5f * size.y * std::abs(scale.y);
    Vec3 right{1, 0, 0};
    if (facing == QuadFacing::BILLBOARD || facing == QuadFacing::ALONG) {
        // Turned about the vertical only: the picture stays upright however high the eye is.
        const float dx = centre.x - eye.x, dz = centre.z - eye.z;
        const float length = std::sqrt(dx * dx + dz * dz);
        // Horizontal and perpendicular to the view. An eye straight above or below gives no
        // direction, and right stays on the x axis.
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
