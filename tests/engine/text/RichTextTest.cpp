/*
 * Tests how text with colour tags is split into runs of one colour, and what happens to tags that
 * are broken, unknown or switched off. A table pairs each input with its expected runs, which are
 * compared after conversion back to UTF-8.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::text;

namespace {
struct Run {
    std::string text;
    Color color;
};
// Converts each run's code points back to UTF-8, so that the expected texts can be plain string
// literals.
std::vector<Run> Runs(std::string_view text, Color base = Color::White(), bool rich = true) {
    std::vector<Run> out;
    for (const auto& r : ParseRichText(text, base, rich)) out.push_back({EncodeUtf8(r.text), r.color});
    return out;
}
const Color W = Color::White();
const Color RED{1, 0, 0, 1};
const Color BLUE{0, 0, 1, 1};
} // namespace

TEST(RichTextTest, ColourTagsSplitTextIntoRuns) {
    struct Case {
        const char* input;
        std::vector<std::pair<std::string, Color>> runs;
    };
    // Short hex colours double their digits, so #F00 equals #FF0000. Tags nest: after "b" the
    // closing tag returns to the red around it, and the next one to the base colour. A pair with
    // nothing inside gives no run at all.
    const Case cases[] = {
        {"plain", {{"plain", W}}},
        {"<color=#FF0000>red</color> rest", {{"red", RED}, {" rest", W}}},
        {"<color=#00FF0080>x</color>", {{"x", Color::FromBytes(0, 255, 0, 128)}}},
        {"<color=#F00>s", {{"s", RED}}},
        {"<color=\"#0000FF\">q</color>", {{"q", BLUE}}},
        {"<COLOR=Red>up</Color>", {{"up", RED}}},
        {"<color=red>a<color=blue>b</color>c</color>d", {{"a", RED}, {"b", BLUE}, {"c", RED}, {"d", W}}},
        {"<color=orange>o</color>", {{"o", Color::FromBytes(255, 128, 0)}}},
        {"<color=yellow>y</color><color=green>g</color>", {{"y", {1, 1, 0, 1}}, {"g", {0, 1, 0, 1}}}},
        // Tags that do not parse are text; a stray closing tag is dropped.
        {"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad", W}}},
        {"<color=notacolour>n", {{"<color=notacolour>n", W}}},
        {"<color=red", {{"<color=red", W}}},
        {"</color>stray", {{"stray", W}}},
        {"a < b > c", {{"a < b > c", W}}},
        {"<b>bold</b>", {{"<b>bold</b>", W}}},
        {"<color=#FF0000></color>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto runs = Runs(c.input);
        // The counts must match before the loop indexes both lists.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first);
            EXPECT_EQ(runs[i].color, c.runs[i].second);
        }
    }
}

TEST(RichTextTest, BaseAlphaFadesTaggedTextAndPlainModeKeepsTags) {
    auto runs = Runs("<color=#FF000080>a</color>b", {1, 1, 1, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    // The alpha of the tag multiplies the base alpha: 0x80 is 128, so 0.5 * 128 / 255 is about
    // 0.251. Untagged text keeps the base alpha of 0.5.
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128 / 255, 1e-5f);
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);

    // With rich text off, the tags are ordinary characters and the whole input is one run.
    auto plain = Runs("<color=red>a</color>", W, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<color=red>a</color>");
    EXPECT_EQ(StripRichText("<color=#00FF00>ok</color> / <color=#FF0000>no</color>"), "ok / no");
}
