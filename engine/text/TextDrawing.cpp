/*
 * Places a finished layout in a screen box and draws its glyph quads. DrawText lays a string out
 * first and hands the result to DrawTextLayout, which gets the block's corner from BlockOffset.
 */
#include "engine/text/TextDrawing.h"

#include "engine/gfx/ScreenDraw.h"
#include "engine/text/GlyphCache.h"

namespace engine::text {

Vec2 BlockOffset(const TextLayout& layout, const TextStyle& style, Vec2 boxSize) {
    float h = style.alignment == HorizontalAlignment::CENTER  ? 0.5f
              : style.alignment == HorizontalAlignment::RIGHT ? 1.0f
                                                              : 0.0f;
    float v = style.verticalAlignment == VerticalAlignment::MIDDLE   ? 0.5f
              : style.verticalAlignment == VerticalAlignment::BOTTOM ? 1.0f
                                                                     : 0.0f;
    // The factors share out the spare room: a 120 wide layout in a 200 wide box moves by 0, 40 or
    // 80. A layout larger than the box gives a negative offset and sticks out.
    return {(boxSize.x - layout.width) * h, (boxSize.y - layout.height) * v};
}

void DrawTextLayout(const TextLayout& layout, const Rect& box, const TextStyle& style,
                    const std::optional<Rect>& clip) {
    if (!gfx::IsDrawing()) return;
    Vec2 offset = BlockOffset(layout, style, {box.width, box.height});
    const float left = box.x + offset.x;
    // Layout y runs down and screen y runs up. With box.y 100, height 50 and offset 10, top is
    // 140, and a quad at y 4 of height 12 has its bottom edge at 124.
    const float top = box.y + box.height - offset.y;
    ForEachGlyphQuad(layout, style.maxVisibleCharacters,
                     [&](const LayoutGlyph& g, const gfx::Texture& tex, Rect q) {
                         Rect dest{left + q.x, top - q.y - q.height, q.width, q.height};
                         gfx::DrawTexture(tex, {0, 0, q.width, q.height}, dest, 0, g.color, {}, clip);
                     });
}

void DrawText(std::string_view text, const Rect& box, const TextStyle& style, Color color,
              const std::optional<Rect>& clip) {
    // Returns before the layout, which would otherwise render glyphs for nothing.
    if (!gfx::IsDrawing()) return;
    // Text drawn straight from a string each frame (the debug overlay's) lays out into one kept layout.
    thread_local TextLayout layout;
    LayoutTextInto(layout, text, style, color);
    DrawTextLayout(layout, box, style, clip);
}

} // namespace engine::text
