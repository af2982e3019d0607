#pragma once
// Rich-text colour tags: "<color=#RRGGBB>", "<color=#RRGGBBAA>" (also "#RGB", "#RGBA", quoted
// values) and "<color=name>", closed by "</color>"; tags nest. A tag that does not parse is
// shown as text; a "</color>" with nothing open is dropped.

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

/// A stretch of text in one colour.
struct RichRun {
    std::u32string text;
    Color color;
};

/// A colour from "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a name (red, green, blue, white,
/// black, yellow, orange, purple, cyan, magenta, grey, ...; case ignored). False when it is none.
bool ParseColorValue(std::string_view value, Color& out);
/// Splits UTF-8 text into runs of one colour. Untagged text has `baseColor`; a tag's colour
/// keeps the tag's red, green and blue and multiplies the alphas. Without `richText`, one run.
std::vector<RichRun> ParseRichText(std::string_view text, Color baseColor, bool richText = true);
/// The text with the colour tags taken out (UTF-8).
std::string StripRichText(std::string_view text);

} // namespace engine::text
