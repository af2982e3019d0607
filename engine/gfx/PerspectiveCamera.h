#pragma once
// A perspective camera for the few scenes seen in depth. World space is left-handed as the rest of
// the engine: x right, y up, z away from a camera that looks along +z. Screen space is the one of
// the orthographic camera: logical pixels, origin at the bottom-left, y up. The renderer draws the
// world quads (WorldQuad) through it, far ones first, at its depth among the other cameras.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

#include <cstdint>
#include <glm/mat4x4.hpp>

namespace engine::gfx {

/// A camera with a field of view, looking from its transform's position along `lookDirection`.
class PerspectiveCamera : public Component {
public:
    ENGINE_COMPONENT(PerspectiveCamera)

    float fieldOfView = 60.0f;       ///< vertical, in degrees
    float nearClipPlane = 0.3f;      ///< nothing nearer is drawn
    float farClipPlane = 300.0f;     ///< nothing further is drawn
    Vec3 lookDirection{0, 0, 1};     ///< where it looks (need not be unit length)
    float depth = 0;                 ///< cameras draw from low to high depth
    std::uint32_t cullingMask = ~0u; ///< bit n draws objects whose layer is n

    /// Screen width over height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// World to camera space (camera at the origin looking along +z).
    glm::mat4 ViewMatrix() const;
    /// Camera to clip space (depth -1 at the near plane, 1 at the far one).
    glm::mat4 ProjectionMatrix() const;
    /// World point to screen pixels; z is the distance in front of the camera (negative behind).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The ray from the camera through a screen point (pixels, bottom-left origin).
    Ray ScreenPointToRay(Vec2 screen) const;
    /// True when the camera draws objects of that layer.
    bool Draws(int layer) const;
};

} // namespace engine::gfx
