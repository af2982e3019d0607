/*
 * Breaks text into lines and gives each glyph its pen position, line and baseline. LayoutTextInto
 * parses the colours, gathers characters into words and the spaces before them, and feeds these to
 * LineBuilder, which decides where lines break. Alignment and baselines come in a last pass, since
 * they need the finished line widths. LayoutText and MeasureText are wrappers around that one
 * method.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontChain.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/RichText.h"

#include <algorithm>

namespace engine::text {

namespace {
struct Item {
    char32_t codepoint;
    Color color;
    float advance;
    int charIndex;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Places the items of a text into lines; `wrap` 0 never wraps.
class LineBuilder {
public:
    // The layout is held by reference and must outlive the builder. NewLine has to run before
    // anything is placed, because glyphs are numbered by the last line.
    LineBuilder(TextLayout& layout, float wrap) : layout_(layout), wrap_(wrap) {}

    void NewLine() {
        EndLine();
        layout_.lines.push_back({static_cast<int>(layout_.glyphs.size()), 0, 0, 0});
        pen_ = 0;
    }
    // A word: glyphs that stay together unless the word alone is wider than the wrap width.
    void AddWord(const std::vector<Item>& word, const std::vector<Item>& spacesBefore) {
        // Spaces and word are measured together before anything is placed. With wrap 100, pen 70,
        // a space of 5 and a word of 30, the sum 105 is too wide: the word starts a new line and
        // the spaces before it are dropped.
        float spaces = 0, width = 0;
        for (const auto& s : spacesBefore) spaces += s.advance;
        for (const auto& w : word) width += w.advance;
        bool lineHasInk = inked_;
        if (wrap_ > 0 && lineHasInk && pen_ + spaces + width > wrap_) {
            NewLine();
        } else {
            for (const auto& s : spacesBefore) Place(s);
        }
        bool split = false;
        for (const auto& w : word) {
            // Asking for ink first puts at least one glyph on each line, even one wider than the
            // wrap width; without it such a glyph would leave an empty line behind.
            if (wrap_ > 0 && inked_ && pen_ + w.advance > wrap_) {
                // Inside the word once its first glyph is placed: the word itself is cut.
                split = split || &w != &word.front();
                NewLine();
            }
            Place(w);
            inked_ = true;
            inkEnd_ = pen_;
        }
        // Counted once per word, however many lines the word is cut over.
        if (split) ++layout_.splitWords;
    }
    // Spaces with no word after them never wrap. They move the pen but not inkEnd_, so they do not
    // widen the line.
    void AddTrailingSpaces(const std::vector<Item>& spaces) {
        for (const auto& s : spaces) Place(s);
    }
    void EndLine() {
        if (layout_.lines.empty()) return;
        auto& line = layout_.lines.back();
        line.glyphCount = static_cast<int>(layout_.glyphs.size()) - line.firstGlyph;
        // The width ends at the last word glyph, so trailing spaces do not shift centred or
        // right-aligned lines. Leading spaces do count, as the pen had already passed them.
        line.width = inkEnd_;
        inked_ = false;
        inkEnd_ = 0;
    }

private:
    void Place(const Item& item) {
        LayoutGlyph g;
        g.codepoint = item.codepoint;
        g.x = pen_;
        g.color = item.color;
        g.charIndex = item.charIndex;
        g.line = static_cast<int>(layout_.lines.size()) - 1;
        layout_.glyphs.push_back(g);
        pen_ += item.advance;
    }

    TextLayout& layout_;
    float wrap_;
    float pen_ = 0;
    float inkEnd_ = 0;
    bool inked_ = false;
};
} // namespace

// Such a character is laid out as a word of its own, so a line may break on either side of it.
// Hangul syllables, from 0xAC00, lie outside these ranges, and Korean therefore wraps at spaces.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

namespace {
// The buffers a layout passes through, kept between layouts (the main thread lays out nearly all).
struct LayoutScratch {
    RichTextRuns runs;
    std::vector<Item> word, spaces;
};
LayoutScratch& Scratch() {
    // One set per thread: a layout begun inside another on the same thread would overwrite its
    // buffers.
    thread_local LayoutScratch scratch;
    return scratch;
}
} // namespace

TextLayout LayoutText(std::string_view text, const TextStyle& style, Color color) {
    TextLayout layout;
    LayoutTextInto(layout, text, style, color);
    return layout;
}

void LayoutTextInto(TextLayout& layout, std::string_view text, const TextStyle& style, Color color) {
    layout.glyphs.clear();
    layout.lines.clear();
    layout.splitWords = 0;
    // Clamped before use so that metrics, advances and the stored fontSize, which drawing passes
    // to the glyph cache, agree on one size.
    const int size = std::clamp(style.fontSize, FontChain::MIN_SIZE, FontChain::MAX_SIZE);
    layout.fontSize = size;
    auto& chain = FontChain::Resolve(style.fontName);
    // Line height and baseline come from face 0 alone, so a glyph from a fallback face does not
    // change the line spacing.
    FaceMetrics metrics = chain.Metrics(0, size);
    layout.lineHeight = static_cast<float>(metrics.lineSkip) * std::max(0.0f, style.lineSpacing);
    const float wrap = std::max(0.0f, style.wrapWidth);

    auto& cache = GlyphCache::Instance();
    LineBuilder builder(layout, wrap);
    LayoutScratch& scratch = Scratch();
    std::vector<Item>& word = scratch.word;
    std::vector<Item>& spaces = scratch.spaces;
    word.clear();
    spaces.clear();
    // The word is not flushed between spans, so a colour change inside a word does not allow a
    // break there.
    auto flushWord = [&] {
        if (!word.empty())
            builder.AddWord(word, spaces);
        else
            builder.AddTrailingSpaces(spaces);
        word.clear();
        spaces.clear();
    };
    int charIndex = 0;
    bool any = false;
    ParseRichTextInto(scratch.runs, text, color, style.richText);
    const std::u32string& shownText = scratch.runs.text;
    for (const RichSpan& run : scratch.runs.spans) {
        for (std::size_t at = run.begin; at < run.end; ++at) {
            const char32_t c = shownText[at];
            // The first line is opened by the first character, whatever it is. Empty text thus has
            // no lines and height 0, while "a\n" has two lines.
            if (!any) {
                builder.NewLine();
                any = true;
            }
            if (c == U'\n') {
                flushWord();
                builder.NewLine();
                continue;
            }
            if (c == U'\r' || (c < 0x20 && c != U'\t')) continue;
            char32_t shown = c == U'\t' ? U' ' : c;
            // The advance is copied out at once, since a later Get may empty the cache. The index
            // also counts spaces that wrapping drops, so characterCount can exceed the number of
            // glyphs.
            Item item{shown, run.color, cache.Get(shown, size).advance, charIndex++};
            // Tested before BreaksAnywhere, whose first range also contains the wide space 0x3000.
            if (IsSpace(c)) {
                if (!word.empty()) flushWord();
                spaces.push_back(item);
            } else if (BreaksAnywhere(c)) {
                flushWord();
                word.push_back(item);
                flushWord();
            } else {
                word.push_back(item);
            }
        }
    }
    flushWord();
    builder.EndLine();
    layout.characterCount = charIndex;

    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    // With wrapping on, the block is as wide as the wrap width even when its lines are shorter, so
    // lines align within that width: wrap 200 and a centred line of 150 give a shift of 25.
    layout.width = wrap > 0 ? wrap : widest;
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    const float align = style.alignment == HorizontalAlignment::CENTER  ? 0.5f
                        : style.alignment == HorizontalAlignment::RIGHT ? 1.0f
                                                                        : 0.0f;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        auto& line = layout.lines[i];
        line.baseline = layout.lineHeight * static_cast<float>(i) + static_cast<float>(metrics.ascent);
        const float shift = (layout.width - line.width) * align;
        for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            layout.glyphs[static_cast<std::size_t>(g)].x += shift;
            layout.glyphs[static_cast<std::size_t>(g)].baseline = line.baseline;
        }
    }
}

// For wrapped text the width returned is the wrap width, not that of the widest line. The kept
// layout lets repeated measuring reuse its buffers.
Vec2 MeasureText(std::string_view text, const TextStyle& style) {
    thread_local TextLayout layout;
    LayoutTextInto(layout, text, style);
    return {layout.width, layout.height};
}

} // namespace engine::text
