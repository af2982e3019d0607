#pragma once
// Text in the world (labels, judgement texts, lyrics): laid out with the font chain and drawn
// at the object's transform. A glyph of `fontSize` pixels is `fontSize / pixelsPerUnit` world
// units high, so text and sprites of the same pixel size match.

#include "engine/gfx/Drawable.h"
#include "engine/text/TextLayout.h"

#include <string>

namespace engine::text {

/// A text drawn in the world.
class TextRenderer : public gfx::Drawable {
public:
    ENGINE_COMPONENT(TextRenderer)

    std::string text;             ///< UTF-8, with colour tags when the style allows them
    TextStyle style;              ///< size, alignment, wrapping, reveal
    Color color = Color::White(); ///< colour of untagged text; its alpha fades all of it
    Vec2 pivot{0.5f, 0.5f};       ///< normalised point of the text block at the object's position
    float pixelsPerUnit = 100.0f;

    /// The current layout (made again when the text or style changed).
    const TextLayout& layout();
    /// The block size in local units.
    Vec2 size();
    void Draw(gfx::DrawContext& context) override;

private:
    TextLayout layout_;
    std::string laidText_;
    TextStyle laidStyle_;
    Color laidColor_;
    bool laidOut_ = false;
};

} // namespace engine::text
