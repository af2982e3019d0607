#pragma once
// What a drawable gets to draw itself with: the painter of the frame and the camera's mapping
// from world units to screen pixels.

#include "engine/core/Math.h"
#include "engine/gfx/Painter.h"

namespace engine::gfx {

class Camera;
class Texture;

/// Draws world-space geometry through one camera.
class DrawContext {
public:
    DrawContext(Painter& painter, const Camera& camera);

    /// The frame's painter.
    Painter& painter() const { return painter_; }
    /// The camera drawn through.
    const Camera& camera() const { return camera_; }
    /// World point (x, y) to screen pixels.
    Vec2 WorldToScreen(Vec2 world) const {
        return {(world.x - eye_.x) * ppu_ + half_.x, (world.y - eye_.y) * ppu_ + half_.y};
    }
    /// Draws a world quad (corners in order) with texture coordinates (v from the top).
    void DrawWorldQuad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
                       SpriteMaskInteraction mask) const;

private:
    Painter& painter_;
    const Camera& camera_;
    Vec2 eye_;
    Vec2 half_;
    float ppu_;
};

} // namespace engine::gfx
