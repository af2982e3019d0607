#pragma once
// How a text is laid out: size, alignment, wrapping, rich-text tags and typed reveal.

#include <string>

namespace engine::text {

/// Horizontal placement of lines.
enum class HorizontalAlignment { LEFT, CENTER, RIGHT };
/// Vertical placement of the block in its box.
enum class VerticalAlignment { TOP, MIDDLE, BOTTOM };

/// Layout settings of a text.
struct TextStyle {
    std::string fontName = "Default"; ///< any name draws with the font chain
    int fontSize = 36;                ///< pixels
    HorizontalAlignment alignment = HorizontalAlignment::LEFT;
    VerticalAlignment verticalAlignment = VerticalAlignment::TOP;
    float wrapWidth = 0;           ///< pixels; lines break to fit it; 0 never wraps
    float lineSpacing = 1;         ///< multiplier of the font's line distance
    bool richText = true;          ///< <color> tags apply (else they are shown as text)
    int maxVisibleCharacters = -1; ///< typed reveal: characters shown; -1 shows all

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine::text
