/*
 * Builds textured or plain quads in screen pixels and hands them to the current painter.
 * DrawSprite passes through DrawTexture, and that and DrawRect compute their corners and end in
 * DrawQuad, the one place that reaches the painter. Corners and texture coordinates must share one
 * order, starting at the top-left and going clockwise.
 */
#include "engine/gfx/ScreenDraw.h"

#include "engine/gfx/Painter.h"
#include "engine/gfx/Texture.h"

#include <cmath>

namespace engine::gfx {

namespace {
// The four corners of `dest` turned about its pivot: top-left, top-right, bottom-right, bottom-left.
void Corners(const Rect& dest, float rotation, Vec2 pivot, Vec2 (&out)[4]) {
    Vec2 origin{dest.x + pivot.x * dest.width, dest.y + pivot.y * dest.height};
    Vec2 local[4] = {{dest.x, dest.y + dest.height},
                     {dest.x + dest.width, dest.y + dest.height},
                     {dest.x + dest.width, dest.y},
                     {dest.x, dest.y}};
    // For a 100 by 50 rectangle at (0, 0) turned 90 degrees about its centre (50, 25), the
    // top-left corner (0, 50) moves to (25, -25).
    float r = rotation * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
    for (int i = 0; i < 4; ++i) {
        Vec2 d = local[i] - origin;
        // Without rotation the corners are taken as they are, free of rounding from the sum about
        // the pivot.
        out[i] = rotation == 0 ? local[i] : origin + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
}

void SourceUvs(const Texture& texture, const Rect& source, Flip flip, Vec2 (&out)[4]) {
    float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    float u0 = source.x / tw, u1 = (source.x + source.width) / tw;
    // The source counts y from the bottom but v runs from the top: in a texture 100 pixels high,
    // the lowest 25 rows give v0 = 0.75 and v1 = 1.
    float v0 = (th - source.y - source.height) / th, v1 = (th - source.y) / th;
    // Swapping the coordinates mirrors the image while the corners stay where they are.
    if (flip.x) std::swap(u0, u1);
    if (flip.y) std::swap(v0, v1);
    out[0] = {u0, v0}, out[1] = {u1, v0}, out[2] = {u1, v1}, out[3] = {u0, v1};
}
} // namespace

bool IsDrawing() {
    return Painter::Current() != nullptr;
}

void DrawQuad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
              const std::optional<Rect>& clip) {
    Painter* painter = Painter::Current();
    if (!painter) return;
    PaintPolygon quad;
    for (int i = 0; i < 4; ++i) quad.Add({corners[i], uvs[i]});
    painter->DrawPolygon(texture, quad, color, clip);
}

void DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, float rotation, Color color,
                 Flip flip, const std::optional<Rect>& clip, Vec2 pivot) {
    if (!IsDrawing()) return;
    Vec2 corners[4], uvs[4];
    Corners(dest, rotation, pivot, corners);
    SourceUvs(texture, source, flip, uvs);
    DrawQuad(&texture, corners, uvs, color, clip);
}

void DrawSprite(const Sprite& sprite, const Rect& dest, float rotation, Color color, Flip flip,
                const std::optional<Rect>& clip, Vec2 pivot) {
    // Tested before the texture is dereferenced below.
    if (!sprite) return;
    DrawTexture(*sprite.texture, sprite.rect, dest, rotation, color, flip, clip, pivot);
}

void DrawRect(const Rect& rect, Color color, const std::optional<Rect>& clip, float rotation, Vec2 pivot) {
    if (!IsDrawing()) return;
    Vec2 corners[4];
    Corners(rect, rotation, pivot, corners);
    // DrawQuad needs coordinates even though a null texture leaves nothing to sample.
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawQuad(nullptr, corners, uvs, color, clip);
}

} // namespace engine::gfx
