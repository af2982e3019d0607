#pragma once
// A textured quad in 3D, drawn through the perspective cameras only (the 2D cameras never see it).
// It lies flat on the ground (x across, z along, facing up), stands upright facing the cameras
// (x across, y up), turns to face each camera (a billboard), or faces the camera with its length
// laid along a direction in the world as the camera sees it (a thing drawn stretched along its
// motion; its length then takes the z scale, as a body facing that way would). Its size is in
// world units at scale 1; the transform's scale stretches it. The renderer sorts the quads of a camera by
// their distance, far first; `depthBias` moves one nearer (negative) or further in that order only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

namespace engine::gfx {

/// How a world quad is turned.
enum class QuadFacing { FLAT, UPRIGHT, BILLBOARD, ALONG };

/// A sprite drawn as a quad in the perspective view.
class WorldQuad : public Component {
public:
    ENGINE_COMPONENT(WorldQuad)

    Sprite sprite;                ///< the picture; none fills with `color`
    Color color = Color::White(); ///< tint (alpha fades it)
    Vec2 size{1, 1};              ///< width and length (FLAT) or height (others), world units
    QuadFacing facing = QuadFacing::FLAT;
    Vec3 offset{};          ///< from the transform's position, world units
    float depthBias = 0.0f; ///< added to the distance for the draw order
    Vec3 axis{0, 0, 1};     ///< ALONG: the world direction the length is laid along

    /// The four world corners in drawing order (far-left, far-right, near-right, near-left for a
    /// flat quad; top-left, top-right, bottom-right, bottom-left for the others, "top" being the
    /// axis's end for ALONG). A billboard is turned to face `eye`; an ALONG quad seen end on, its
    /// axis towards the eye, is drawn as a billboard.
    void Corners(Vec3 eye, Vec3 (&out)[4]) const;
};

} // namespace engine::gfx
