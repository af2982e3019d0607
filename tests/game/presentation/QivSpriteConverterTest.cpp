/*
 * Checks how an XML atlas index is cut into sprite frames of a sheet. Each test passes a 512 by
 * 512 sheet and an index text to Convert and looks at the names and rectangles that come back. The
 * index counts y from the top of the sheet while the frames count it from the bottom, so heights
 * are turned over.
 */
#include "game/presentation/characters/QivSpriteConverter.h"

#include "engine/gfx/Texture.h"
#include "support/EngineFixture.h"

#include <clocale>
#include <gtest/gtest.h>

namespace game {
namespace {

class QivSpriteConverterTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<engine::gfx::Texture> sheet =
        engine::gfx::Texture::Solid(512, 512, engine::Color::White());
};

TEST_F(QivSpriteConverterTest, CutsFramesBottomUpAndSkipsRepeatedPositions) {
    // Positions are compared by their whole part, so 0.4, 0.9 repeats 0, 0 and is dropped, as is
    // 10, 20.9 after 10.7, 20. Other elements are ignored, and a missing size counts as 0 without
    // losing the frame.
    const auto frames = QivSpriteConverter::Convert(sheet, R"(<TextureAtlas><group>
        <SubTexture name="a" x="0" y="0" width="40" height="50"/>
        <SubTexture name="held" x="0.4" y="0.9" width="40" height="50"/>
        <SubTexture name="b" x="10.7" y="20" width="20" height="20"/>
        <SubTexture name="b again" x="10" y="20.9" width="20" height="20"/>
        <Other name="ignored" x="100" y="100"/>
        <SubTexture name="empty" x="300" y="300"/></group></TextureAtlas>)");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].name, "a");
    // The bottom edge is 512 - 0 - 50 = 462.
    EXPECT_EQ(frames[0].rect, (engine::Rect{0, 462, 40, 50})) << "rows 462 to 511 of the sheet";
    EXPECT_EQ(frames[0].pivot, (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(frames[1].name, "b");
    EXPECT_EQ(frames[2].name, "empty");
    EXPECT_EQ(frames[2].rect.width, 0.0f);
}

TEST_F(QivSpriteConverterTest, BadInputKeepsWhatCanBeUsed) {
    // A truncated index keeps the frames before the fault.
    auto frames = QivSpriteConverter::Convert(sheet, R"(<TextureAtlas>
        <SubTexture name="a" x="0" y="0" width="10" height="10"/>
        <SubTexture name="b" x="20" y="0" width="10" height="10"/>
        <SubTexture name="c" x="40" y=)");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].name, "b");
    // A number that does not parse takes its default; rectangles outside the sheet are skipped.
    frames = QivSpriteConverter::Convert(sheet, R"(<TextureAtlas>
        <SubTexture name="bad x" x="1,5" y="0" width="10" height="10"/>
        <SubTexture name="off the right" x="510" y="4" width="10" height="10"/>
        <SubTexture name="below" x="8" y="600" width="10" height="10"/>
        <SubTexture name="negative" x="30" y="4" width="-10" height="10"/></TextureAtlas>)");
    // "1,5" as a whole becomes 0, not 1. The others fall outside: 510 + 10 passes 512, a y of 600
    // lies below the sheet, and a width of -10 is no rectangle.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].name, "bad x");
    EXPECT_EQ(frames[0].rect.x, 0.0f);
    EXPECT_TRUE(QivSpriteConverter::Convert(sheet, "not xml at all").empty());
}

TEST_F(QivSpriteConverterTest, NumbersReadTheSameInAnyLocale) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because the next setlocale call may overwrite the text the pointer
    // refers to.
    const std::string saved = before ? before : "C";
    // A locale with a decimal comma, when the machine has one; the result must not change.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const auto frames =
        QivSpriteConverter::Convert(sheet, R"(<a><SubTexture x="12.5" y="0" width="1.5" height="2"/></a>)");
    // Put back before the assertions, since a failed ASSERT leaves the test at once and would pass
    // the locale on to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_EQ(frames.size(), 1u);
    // The rectangle keeps the fraction; only the check for repeated positions drops it.
    EXPECT_FLOAT_EQ(frames[0].rect.x, 12.5f);
    EXPECT_FLOAT_EQ(frames[0].rect.width, 1.5f);
}

} // namespace
} // namespace game
