#pragma once
// Rendered glyphs, one small white texture per code point and pixel size, tinted when drawn.
// The cache is emptied when it grows past MAX_GLYPHS (after handing pending drawing to SDL).
// A text whose wording changes in play (a score, a combo, a best-fit size tried for the first time)
// meets glyphs the cache does not hold yet: their entries and textures are made in room the cache
// keeps for MAX_GLYPHS of them, so that making one does not allocate.

#include "engine/gfx/Texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>

namespace engine::text {

/// One rendered glyph and how to place it.
struct Glyph {
    std::shared_ptr<gfx::Texture> texture; ///< null for blank glyphs (spaces) and on failure
    int face = -1;     ///< the chain face it came from; -1 when no face has it (drawn as a box)
    float offsetX = 0; ///< texture left edge relative to the pen position
    float advance = 0; ///< pen movement after the glyph
    float ascent = 0;  ///< texture top above the baseline
};

/// The run's glyph textures.
class GlyphCache {
public:
    /// Glyphs kept at most before the cache empties.
    static constexpr std::size_t MAX_GLYPHS = 4096;

    /// The run's cache.
    static GlyphCache& Instance();
    /// The glyph of a code point at a pixel size (rendered on first use). The reference holds
    /// until the next Get that renders a new glyph.
    const Glyph& Get(char32_t codepoint, int pixelSize);
    /// Drops every glyph.
    void Clear();
    /// Glyphs held.
    std::size_t size() const { return glyphs_.size(); }

private:
    GlyphCache();
    // Declared in this order so that the glyphs go before the room they live in.
    std::unique_ptr<std::byte[]> room_;
    std::pmr::monotonic_buffer_resource arena_;
    std::pmr::unsynchronized_pool_resource pool_;
    std::pmr::unordered_map<std::uint64_t, Glyph> glyphs_;
};

} // namespace engine::text
