#pragma once
// Draws laid-out text: in screen space for the UI (inside a box, aligned by the style), or
// through any corner mapping (the world text renderer). Glyphs past the style's typed reveal
// are skipped; the layout does not move as characters appear.

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

#include <optional>
#include <string_view>

namespace engine::text {

/// Where the block's top-left corner goes inside a box of that size (y down from the box top).
Vec2 BlockOffset(const TextLayout& layout, const TextStyle& style, Vec2 boxSize);
/// Visits each shown glyph with its texture quad in layout pixels (top-left x, top y, size).
/// A template, so that a visitor drawing every frame is called without wrapping it (no allocation).
template <class Visit>
void ForEachGlyphQuad(const TextLayout& layout, int maxVisibleCharacters, Visit&& visit) {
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
/// Draws UTF-8 text in a screen box (screen pixels, bottom-left origin).
void DrawText(std::string_view text, const Rect& box, const TextStyle& style, Color color = Color::White(),
              const std::optional<Rect>& clip = std::nullopt);
/// Draws a layout made with `style` in a screen box.
void DrawTextLayout(const TextLayout& layout, const Rect& box, const TextStyle& style,
                    const std::optional<Rect>& clip = std::nullopt);

} // namespace engine::text
