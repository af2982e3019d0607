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

/// A stretch of `RichTextRuns::text` in one colour: characters [begin, end).
struct RichSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;
};

/// A text split into runs of one colour, in buffers that a text parsed again reuses.
struct RichTextRuns {
    std::u32string text; ///< the characters shown, tags taken out
    std::vector<RichSpan> spans;
    std::u32string decoded;   ///< scratch: the whole text as code points
    std::vector<Color> stack; ///< scratch: the colours of the open tags
    std::string value;        ///< scratch: a tag's value
};

/// A colour from "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a name (red, green, blue, white,
/// black, yellow, orange, purple, cyan, magenta, grey, ...; case ignored). False when it is none.
bool ParseColorValue(std::string_view value, Color& out);
/// Splits UTF-8 text into runs of one colour. Untagged text has `baseColor`; a tag's colour
/// keeps the tag's red, green and blue and multiplies the alphas. Without `richText`, one run.
std::vector<RichRun> ParseRichText(std::string_view text, Color baseColor, bool richText = true);
/// The same split into `out`, replacing what it held.
void ParseRichTextInto(RichTextRuns& out, std::string_view text, Color baseColor, bool richText = true);
/// The text with the colour tags taken out (UTF-8).
std::string StripRichText(std::string_view text);

} // namespace engine::text
