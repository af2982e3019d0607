#include "engine/text/GlyphCache.h"

#include "engine/gfx/Painter.h"
#include "engine/text/FontChain.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace engine::text {

namespace {
std::uint64_t Key(char32_t codepoint, int size) {
    return (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint16_t>(size);
}

// Room for MAX_GLYPHS entries and textures with their share counts (about 250 bytes each, twice
// that for the pool's rounding and its chunks' doubling) and the table's buckets. Pages are only
// taken as glyphs are made; past the room the cache goes on in the heap.
constexpr std::size_t ROOM_BYTES = GlyphCache::MAX_GLYPHS * 640 + (256 << 10);
} // namespace

GlyphCache::GlyphCache()
    : room_(new std::byte[ROOM_BYTES]), arena_(room_.get(), ROOM_BYTES), pool_(&arena_), glyphs_(&pool_) {
    glyphs_.reserve(MAX_GLYPHS);
}

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

void GlyphCache::Clear() {
    // Batched geometry may still point at glyph textures: let SDL draw it first.
    if (auto* painter = gfx::Painter::Current()) painter->Flush();
    glyphs_.clear();
}

const Glyph& GlyphCache::Get(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, FontChain::MIN_SIZE, FontChain::MAX_SIZE);
    const auto key = Key(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (glyphs_.size() >= MAX_GLYPHS) Clear();

    Glyph g;
    auto& chain = FontChain::Instance();
    g.face = chain.FaceFor(codepoint);
    // A code point no face has is drawn from the first face, as its missing-glyph box.
    TTF_Font* font = chain.Face(g.face >= 0 ? g.face : 0, pixelSize);
    if (font) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            g.advance = static_cast<float>(advance);
            // The rendered surface starts at the glyph's left bearing when it overhangs the pen.
            g.offsetX = static_cast<float>(std::min(0, minX));
        }
        g.ascent = static_cast<float>(TTF_FontAscent(font));
        bool blank = maxX <= minX || maxY <= minY;
        if (!blank) {
            if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255})) {
                g.texture = gfx::Texture::FromSurface(s, "glyph", &pool_);
                SDL_FreeSurface(s);
            }
        }
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
}

} // namespace engine::text
