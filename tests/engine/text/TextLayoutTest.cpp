/*
 * Tests where text breaks into lines, how lines are aligned, how a typed reveal counts characters,
 * and whether a reused layout equals a new one. Expected widths are added up from the same glyph
 * cache the fonts feed, so no pixel numbers of a particular font are written down. A layout keeps
 * its glyphs in one list, and each line is a range within it, which the helpers turn back into
 * strings for comparison.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::text;

namespace {
// Trailing spaces are removed because spaces at a break may still be present as glyphs. A line
// without glyphs becomes an empty string and still counts.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) {
        std::u32string s;
        for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i)
            s.push_back(layout.glyphs[static_cast<std::size_t>(i)].codepoint);
        while (!s.empty() && s.back() == U' ') s.pop_back();
        out.push_back(EncodeUtf8(s));
    }
    return out;
}
// Adds up bare advances, so it matches a layout that puts glyphs side by side with no kerning. The
// size has to be the one Style sets, 20, for the numbers to be comparable.
float Advance(std::string_view text, int size) {
    float w = 0;
    for (char32_t c : DecodeUtf8(text)) w += GlyphCache::Instance().Get(c, size).advance;
    return w;
}
// A wrap width of 0 means that lines end only at line breaks.
TextStyle Style(float wrap = 0, HorizontalAlignment align = HorizontalAlignment::LEFT) {
    TextStyle s;
    s.fontSize = 20;
    s.wrapWidth = wrap;
    s.alignment = align;
    return s;
}
} // namespace

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenIdeographs) {
    struct Case {
        const char* what;
        std::string text;
        float wrap;
        std::vector<std::string> lines;
    };
    // The extra unit keeps rounding from pushing the last word off a line it should just fit on.
    const float two = Advance("ccc ddd", 20) + 1;
    const float cjk = Advance("开始游", 20) + 1;
    // The 25 letters "m" are cut into 10, 10 and 5, as the width holds ten of them. Chinese text
    // may break between any two characters, while Korean breaks at its spaces, so "게임" moves down
    // as a whole.
    const Case cases[] = {
        {"no wrap", "alpha beta gamma", 0, {"alpha beta gamma"}},
        {"two words a line", "ccc ddd ccc ddd", two, {"ccc ddd", "ccc ddd"}},
        {"spaces at the break vanish", "ccc ddd    ccc", two, {"ccc ddd", "ccc"}},
        {"line breaks", "a\n\nb", 0, {"a", "", "b"}},
        {"a word wider than the line is cut",
         std::string(25, 'm'),
         Advance("mmmmmmmmmm", 20) + 1,
         {std::string(10, 'm'), std::string(10, 'm'), std::string(5, 'm')}},
        {"ideographs break anywhere", "开始游戏开始", cjk, {"开始游", "戏开始"}},
        {"korean keeps its words", "게임 시작 게임", Advance("게임 시작", 20) + 1, {"게임 시작", "게임"}},
        {"tags take no room", "<color=red>ccc</color> ddd ccc", two, {"ccc ddd", "ccc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextLayout layout = LayoutText(c.text, Style(c.wrap));
        EXPECT_EQ(Lines(layout), c.lines);
        for (const auto& line : layout.lines)
            if (c.wrap > 0) {
                EXPECT_LE(line.width, c.wrap);
            }
        // An empty line is as tall as any other: "a\n\nb" gives three line heights.
        EXPECT_FLOAT_EQ(layout.height, layout.lineHeight * static_cast<float>(c.lines.size()));
    }
    // Empty text has no lines at all, unlike the empty line between two breaks, and so measures
    // zero in both directions.
    EXPECT_EQ(LayoutText("", Style()).lines.size(), 0u);
    EXPECT_EQ(MeasureText("", Style()), (Vec2{0, 0}));
}

TEST(TextLayoutTest, LinesAlignInTheWrapWidthAndWidthsSkipTrailingSpaces) {
    const float wrap = 400;
    const float w = Advance("beta", 20);
    TextLayout left = LayoutText("beta   ", Style(wrap));
    // The three trailing spaces do not count towards the line's width. The layout itself is as
    // wide as the wrap width, however short its text.
    EXPECT_FLOAT_EQ(left.lines[0].width, w);
    EXPECT_FLOAT_EQ(left.width, wrap);
    EXPECT_FLOAT_EQ(left.glyphs[0].x, 0);
    TextLayout center = LayoutText("beta", Style(wrap, HorizontalAlignment::CENTER));
    EXPECT_FLOAT_EQ(center.glyphs[0].x, (wrap - w) / 2);
    TextLayout right = LayoutText("beta", Style(wrap, HorizontalAlignment::RIGHT));
    EXPECT_FLOAT_EQ(right.glyphs[0].x, wrap - w);
    // Without a wrap width, lines align within the widest line.
    TextLayout block = LayoutText("a\nbeta", Style(0, HorizontalAlignment::RIGHT));
    EXPECT_FLOAT_EQ(block.width, w);
    // "beta" is the widest line and sets the block's width, so "a" starts where its right edge
    // meets that of "beta".
    EXPECT_FLOAT_EQ(block.glyphs[0].x, w - Advance("a", 20));
    // Baselines grow downwards, so the second line has the larger value.
    EXPECT_GT(block.glyphs.back().baseline, block.glyphs.front().baseline);
}

TEST(TextLayoutTest, TypedRevealCountsCharactersAndKeepsTheLayout) {
    TextStyle style = Style(120);
    TextLayout full = LayoutText("<color=red>Hi</color> there,\nfriend", style);
    // "Hi there," has 9 characters, its space included, and "friend" has 6.
    EXPECT_EQ(full.characterCount, 15); // tags and the line break are not characters
    style.maxVisibleCharacters = 4;
    TextLayout typed = LayoutText("<color=red>Hi</color> there,\nfriend", style);
    // Hidden glyphs stay in the layout with their final positions. If they were left out, words
    // could jump to another line while the text is being typed.
    ASSERT_EQ(typed.glyphs.size(), full.glyphs.size());
    int shown = 0;
    for (std::size_t i = 0; i < typed.glyphs.size(); ++i) {
        EXPECT_FLOAT_EQ(typed.glyphs[i].x, full.glyphs[i].x);
        // Visibility is asked for each glyph; with a limit of 4, "H", "i", the space and "t" are
        // shown.
        if (typed.Visible(typed.glyphs[i], style.maxVisibleCharacters)) ++shown;
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(typed.glyphs[0].color, (Color{1, 0, 0, 1}));
    // Glyph 2 is the space after the closing tag, so it is back to the base colour.
    EXPECT_EQ(typed.glyphs[2].color, Color::White());
}

// A kept layout laid out again holds exactly what a fresh one would: nothing of the longer,
// coloured, wrapped wording before it stays behind.
TEST(TextLayoutTest, AKeptLayoutLaidOutAgainMatchesAFreshOne) {
    const std::string_view wordings[] = {
        "<color=#FFD700>Score</color> 123,456 <color=red>x<color=#00F8>12</color></color>\nline two",
        "",
        "Combo 7",
        "天気がいいから散歩しましょう",
        "<color=nope>unparsed</color> tag",
    };
    // Declared outside both loops, so each layout is built on top of the one before, including the
    // change from left to right alignment.
    TextLayout kept;
    for (HorizontalAlignment align : {HorizontalAlignment::LEFT, HorizontalAlignment::RIGHT})
        for (std::string_view text : wordings) {
            const TextStyle style = Style(90, align);
            LayoutTextInto(kept, text, style, Color{0.5f, 1, 1, 1});
            const TextLayout fresh = LayoutText(text, style, Color{0.5f, 1, 1, 1});
            // Checked first because the loop below indexes both lists by the fresh one's size.
            ASSERT_EQ(kept.glyphs.size(), fresh.glyphs.size()) << text;
            for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
                const LayoutGlyph &a = kept.glyphs[i], &b = fresh.glyphs[i];
                // Positions are compared exactly and without tolerance, since the same input has
                // to give the same numbers whether or not the layout object was used before.
                EXPECT_TRUE(a.codepoint == b.codepoint && a.x == b.x && a.baseline == b.baseline &&
                            a.color == b.color && a.charIndex == b.charIndex && a.line == b.line)
                    << text << " glyph " << i;
            }
            EXPECT_EQ(Lines(kept), Lines(fresh)) << text;
            EXPECT_EQ(kept.width, fresh.width) << text;
            EXPECT_EQ(kept.height, fresh.height) << text;
            EXPECT_EQ(kept.characterCount, fresh.characterCount) << text;
        }
}
