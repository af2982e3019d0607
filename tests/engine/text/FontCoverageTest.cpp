/*
 * Checks that sample phrases in eleven languages can be drawn with the installed font chain, and
 * that the UTF-8 decoder feeding it copes with broken input. Each phrase is decoded to code
 * points, each code point is given a face by the chain, and the glyph cache must then agree on the
 * face and produce a picture. Code points without a face must still take up room.
 */
#include "engine/text/FontChain.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

using namespace engine::text;

namespace {
struct Phrase {
    const char* language;
    const char* text;
    int face; ///< the face its letters come from
};
const Phrase PHRASES[] = {
    {"English", "Tap the arrows to the beat!", 0},
    {"French", "Touchez les flèches ! Ça marche, très bien.", 0},
    {"German", "Tippe auf die Pfeile! Größer, schön, Übung.", 0},
    {"Spanish", "¡Toca las flechas! Canción del año.", 0},
    {"Portuguese", "Toque nas setas! Ação, coração, você.", 0},
    {"Russian", "Нажимай на стрелки! Ёлка, съешь ещё.", 0},
    {"Vietnamese", "Chạm vào các mũi tên! Tiếng Việt, được, người ơi.", 0},
    {"Chinese", "点击箭头！开始游戏。", 1},
    {"Japanese", "矢印をタップしてね！ゲーム開始。", 1},
    {"Korean", "화살표를 누르세요! 가게에서 게임 시작.", 2},
    {"Indonesian", "Ketuk panahnya! Mulai permainan.", 0},
};
// Digits and control characters count as well: everything below 0x80 that is not a letter.
bool IsAsciiPunctuationOrSpace(char32_t c) {
    return c < 0x80 && !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'));
}
} // namespace

TEST(FontCoverageTest, EveryLanguageIsDrawnWithoutMissingGlyphs) {
    auto& chain = FontChain::Instance();
    ASSERT_EQ(chain.faceCount(), 3) << "every font of the chain must be installed (scripts/setup.sh)";
    for (const auto& phrase : PHRASES) {
        SCOPED_TRACE(phrase.language);
        for (char32_t c : DecodeUtf8(phrase.text)) {
            int face = chain.FaceFor(c);
            // Stops the test before a face of -1 is used to fetch a font.
            ASSERT_GE(face, 0) << "U+" << std::hex << static_cast<unsigned>(c)
                               << " has no glyph in the chain";
            EXPECT_TRUE(TTF_GlyphIsProvided32(chain.Face(face, 24), c));
            // Shared punctuation may come from an earlier face than the letters, as the ASCII "!"
            // in the Korean phrase can. The same goes for the fullwidth exclamation mark (U+FF01)
            // and the ideographic full stop (U+3002).
            if (!IsAsciiPunctuationOrSpace(c) && c != 0xFF01 && c != 0x3002) {
                EXPECT_EQ(face, phrase.face) << "U+" << std::hex << static_cast<unsigned>(c);
            }
            const Glyph& g = GlyphCache::Instance().Get(c, 24);
            EXPECT_EQ(g.face, face);
            // A space has nothing to draw, so it may lack a texture.
            if (c != U' ') {
                EXPECT_TRUE(g.texture) << "U+" << std::hex << static_cast<unsigned>(c) << " rendered nothing";
            }
        }
    }
}

TEST(FontCoverageTest, AnyFontNameDrawsWithTheChainAndUnknownCodePointsReportNone) {
    // Comparing addresses shows that any name, even an empty one, leads to the one shared chain.
    EXPECT_EQ(&FontChain::Resolve("Arial.ttf"), &FontChain::Instance());
    EXPECT_EQ(&FontChain::Resolve(""), &FontChain::Instance());
    EXPECT_EQ(FontChain::Instance().FaceFor(0x10FFFD), -1); // private use: no face has it
    // Still drawable (as the first face's box), so text never loses its place.
    EXPECT_GT(GlyphCache::Instance().Get(0x10FFFD, 24).advance, 0);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // One broken sequence gives one U+FFFD, however many bytes it has: the three surrogate bytes
    // become a single one. A byte that cannot continue the sequence is decoded by itself, so "z"
    // survives.
    const Case cases[] = {
        {"abc", U"abc"},
        {"Vi\xe1\xbb\x87t", U"Vi\u1EC7t"},
        {"\xf0\x9f\x8e\xb5", U"\U0001F3B5"},
        {"a\xffz", U"a\uFFFDz"},
        {"\xe1\x80", U"\uFFFD"},     // cut short at the end
        {"\xe1\x80z", U"\uFFFDz"},   // cut short before an ASCII byte
        {"\xc0\xaf", U"\uFFFD"},     // overlong
        {"\xed\xa0\x80", U"\uFFFD"}, // surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
        // Encoding and decoding again must return the same text, replacement characters included.
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(c.expected)), c.expected);
    }
}
