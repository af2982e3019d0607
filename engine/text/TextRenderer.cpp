/*
 * Draws a text block in the world as one textured quad per glyph. Drawing and measuring both go
 * through a cached layout, rebuilt when a compared input differs, so the public members can be
 * assigned directly with no notification. Layout pixels become local units and then pass through
 * the object's transform.
 */
#include "engine/text/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/gfx/Affine2D.h"
#include "engine/gfx/DrawContext.h"
#include "engine/text/TextDrawing.h"

namespace engine::text {

const TextLayout& TextRenderer::layout() {
    // The flag is needed because an empty text with default style and colour equals the initial
    // cached values. Colour counts as an input since each glyph stores its own.
    if (!laidOut_ || laidText_ != text || !(laidStyle_ == style) || !(laidColor_ == color)) {
        LayoutTextInto(layout_, text, style, color);
        laidText_ = text;
        laidStyle_ = style;
        laidColor_ = color;
        laidOut_ = true;
    }
    return layout_;
}

Vec2 TextRenderer::size() {
    const TextLayout& l = layout();
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return {l.width / ppu, l.height / ppu};
}

void TextRenderer::Draw(gfx::DrawContext& context) {
    const TextLayout& l = layout();
    if (l.glyphs.empty()) return;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    const gfx::Affine2D a = gfx::Affine2D::Of(*transform());
    // Layout pixels (y down from the block top) to local units (y up, pivot at the origin).
    const float left = -pivot.x * l.width, top = (1 - pivot.y) * l.height;
    auto local = [&](float x, float y) { return a.Apply({(left + x) / ppu, (top - y) / ppu}); };
    ForEachGlyphQuad(l, style.maxVisibleCharacters,
                     [&](const LayoutGlyph& g, const gfx::Texture& tex, Rect q) {
                         // Corners run top-left, top-right, bottom-right, bottom-left, and must
                         // stay in step with uvs.
                         Vec2 corners[4] = {local(q.x, q.y), local(q.x + q.width, q.y),
                                            local(q.x + q.width, q.y + q.height), local(q.x, q.y + q.height)};
                         const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                         context.DrawWorldQuad(&tex, corners, uvs, g.color, maskInteraction);
                     });
}

} // namespace engine::text
