/*
 * Maps world quads to screen pixels and passes them to the painter. The camera's position, half
 * screen size and scale are read once at construction, so a context does not follow later camera
 * changes.
 */
#include "engine/gfx/DrawContext.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"

namespace engine::gfx {

DrawContext::DrawContext(Painter& painter, const Camera& camera)
    : painter_(painter), camera_(camera), eye_(camera.transform()->position().xy()),
      half_(camera.pixelWidth() * 0.5f, camera.pixelHeight() * 0.5f), ppu_(camera.pixelsPerUnit()) {}

void DrawContext::DrawWorldQuad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                                Color color, SpriteMaskInteraction mask) const {
    PaintPolygon quad;
    for (int i = 0; i < 4; ++i) quad.Add({WorldToScreen(corners[i]), uvs[i]});
    painter_.DrawPolygon(texture, quad, color, std::nullopt, mask);
}

} // namespace engine::gfx
