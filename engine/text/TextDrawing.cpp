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
    return {(boxSize.x - layout.width) * h, (boxSize.y - layout.height) * v};
}

void ForEachGlyphQuad(const TextLayout& layout, int maxVisibleCharacters,
                      const std::function<void(const LayoutGlyph&, const gfx::Texture&, Rect)>& visit) {
    auto& cache = GlyphCache::Instance();
    for (const auto& g : layout.glyphs) {
        if (!layout.Visible(g, maxVisibleCharacters)) continue;
        const Glyph& glyph = cache.Get(g.codepoint, layout.fontSize);
        if (!glyph.texture) continue;
        // Hold the texture: the visitor may render new glyphs and so empty the cache.
        auto texture = glyph.texture;
        Rect quad{g.x + glyph.offsetX, g.baseline - glyph.ascent, static_cast<float>(texture->width()),
                  static_cast<float>(texture->height())};
        visit(g, *texture, quad);
    }
}

void DrawTextLayout(const TextLayout& layout, const Rect& box, const TextStyle& style,
                    const std::optional<Rect>& clip) {
    if (!gfx::IsDrawing()) return;
    Vec2 offset = BlockOffset(layout, style, {box.width, box.height});
    const float left = box.x + offset.x;
    const float top = box.y + box.height - offset.y;
    ForEachGlyphQuad(layout, style.maxVisibleCharacters,
                     [&](const LayoutGlyph& g, const gfx::Texture& tex, Rect q) {
                         Rect dest{left + q.x, top - q.y - q.height, q.width, q.height};
                         gfx::DrawTexture(tex, {0, 0, q.width, q.height}, dest, 0, g.color, {}, clip);
                     });
}

void DrawText(std::string_view text, const Rect& box, const TextStyle& style, Color color,
              const std::optional<Rect>& clip) {
    if (!gfx::IsDrawing()) return;
    DrawTextLayout(LayoutText(text, style, color), box, style, clip);
}

} // namespace engine::text
