#pragma once
// Lays a text out in lines: rich-text colours, per-glyph font fallback, wrapping at spaces (and
// between Chinese and Japanese characters, which have none) within the wrap width, and alignment
// of each line. Layout coordinates are pixels from the block's top-left corner, y down. The UI
// and the world text renderer both draw from this.

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine::text {

/// One glyph placed in the block.
struct LayoutGlyph {
    char32_t codepoint = 0;
    float x = 0;        ///< pen position
    float baseline = 0; ///< baseline of its line
    Color color;
    int charIndex = 0; ///< position among the text's characters (tags and line breaks not counted)
    int line = 0;
};

/// One line of the block.
struct LayoutLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0; ///< pixels, trailing spaces not counted
    float baseline = 0;
};

/// A laid-out text.
struct TextLayout {
    std::vector<LayoutGlyph> glyphs; ///< every glyph with ink or width, spaces included
    std::vector<LayoutLine> lines;
    float width = 0;        ///< the wrap width when wrapping, else the widest line
    float height = 0;       ///< lines times the line distance
    float lineHeight = 0;   ///< distance between baselines
    int fontSize = 0;       ///< the pixel size glyphs are drawn at
    int characterCount = 0; ///< characters of the text (see charIndex)
    int splitWords = 0;     ///< words broken across lines, each alone wider than the wrap width
    /// True when the glyph is shown under the style's typed reveal.
    bool Visible(const LayoutGlyph& g, int maxVisibleCharacters) const {
        return maxVisibleCharacters < 0 || g.charIndex < maxVisibleCharacters;
    }
};

/// Lays out UTF-8 text; `color` is the colour of untagged text.
TextLayout LayoutText(std::string_view text, const TextStyle& style, Color color = Color::White());
/// Lays out into a kept layout, replacing what it held: once its vectors have grown to the text,
/// laying out a changed wording (a score, a counter) allocates nothing.
void LayoutTextInto(TextLayout& out, std::string_view text, const TextStyle& style,
                    Color color = Color::White());
/// The size of the laid-out block in pixels.
Vec2 MeasureText(std::string_view text, const TextStyle& style);
/// True for characters between which a line may break without a space (Chinese, Japanese).
bool BreaksAnywhere(char32_t codepoint);

} // namespace engine::text
