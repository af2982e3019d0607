/*
 * Draws coloured text as a screen overlay and as a world object, then reads the rendered pixels
 * back to prove where it landed. The fixture installs the graphics and turns capturing on; a test
 * sets up its text, runs a frame and counts the pixels of a colour class inside rectangles worked
 * out from the measured text size. Counts above a threshold prove that letters are there, and
 * counts of zero prove that nothing spilled over.
 */
#include "engine/core/Objects.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderLayers.h"
#include "engine/text/TextDrawing.h"
#include "engine/text/TextRenderer.h"
#include "support/EngineFixture.h"

#include <SDL.h>

using namespace engine;
using namespace engine::text;

namespace {
class TextRenderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gfx::Graphics::Install();
        gfx::Capture::SetContinuous(true);
    }
    // Pixels of the last frame inside a screen rectangle that pass the test.
    static int Count(Rect r, bool (*test)(Color)) {
        int n = 0;
        // Both ends are cut to whole pixels and the far edge is left out: x = 240.6 with width 10
        // covers pixels 240 to 249.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (test(gfx::Capture::GetPixel(x, y))) ++n;
        return n;
    }
    static bool Reddish(Color c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; }
    static bool Whitish(Color c) { return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f; }
    static bool Lit(Color c) { return c.r + c.g + c.b > 0.3f; }
};
} // namespace

TEST_F(TextRenderTest, ScreenTextIsColouredAlignedAndRevealed) {
    TextStyle style;
    style.fontSize = 80;
    style.alignment = HorizontalAlignment::CENTER;
    style.verticalAlignment = VerticalAlignment::MIDDLE;
    TextStyle typed = style;
    typed.maxVisibleCharacters = 2;
    gfx::RenderLayers::Add(0, [&] {
        DrawText("<color=red>HH</color>WW", {0, 1000, 1080, 200}, style);
        DrawText("MMMM", {0, 400, 1080, 200}, typed);
    });
    Frames(1);

    // Measured without the tags, as these take no room in the drawn text; red is then the distance
    // from the left edge to the change of colour.
    const float w = MeasureText("HHWW", style).x, red = MeasureText("HH", style).x;
    const float left = (1080 - w) / 2;
    // Red over the two H, white over the two W, nothing outside the block.
    EXPECT_GT(Count({left, 1000, red, 200}, Reddish), 500);
    EXPECT_EQ(Count({left, 1000, red, 200}, Whitish), 0);
    EXPECT_GT(Count({left + red, 1000, w - red, 200}, Whitish), 500);
    EXPECT_EQ(Count({left + red, 1000, w - red, 200}, Reddish), 0);
    EXPECT_EQ(Count({0, 1000, left - 2, 200}, Lit), 0);
    EXPECT_EQ(Count({0, 1200, 1080, 300}, Lit), 0);
    // Two of four letters shown: the right half of the block stays dark.
    const float mw = MeasureText("MMMM", typed).x, ml = (1080 - mw) / 2;
    EXPECT_GT(Count({ml, 400, mw / 2, 200}, Lit), 500);
    // Starts 2 pixels past the middle, so that an edge pixel of the second M is not counted.
    EXPECT_EQ(Count({ml + mw / 2 + 2, 400, mw / 2 - 2, 200}, Lit), 0);
}

TEST_F(TextRenderTest, WorldTextSitsAtItsObjectThroughTheCamera) {
    auto* camObject = GameObject::Create("cam");
    camObject->tag = "MainCamera";
    camObject->transform()->SetPosition({0, 0, -10});
    // Half the view height in world units: 1920 px / (2 * 9.6) = 100.
    camObject->AddComponent<gfx::Camera>()->orthographicSize = 9.6f; // 100 px per unit

    auto* label = GameObject::Create("label")->AddComponent<TextRenderer>();
    label->transform()->SetPosition({-3, 4, 0});
    label->text = "<color=#FF0000>PERFECT</color>";
    label->style.fontSize = 50;
    Frames(1);

    // The size is in world units, so half of it is size * 50 pixels. The centre is 540 - 3 * 100 =
    // 240 and 960 + 4 * 100 = 1360: screen y grows upward.
    Vec2 size = label->size();
    ASSERT_GT(size.x, 1.0f);
    // The block is centred on (-3, 4): screen (240, 1360).
    Rect block{240 - size.x * 50, 1360 - size.y * 50, size.x * 100, size.y * 100};
    EXPECT_GT(Count(block, Reddish), 300);
    EXPECT_EQ(Count({0, 0, 1080, block.y - 5}, Lit), 0);
    EXPECT_EQ(Count({block.x + block.width + 5, 0, 1080 - block.x - block.width - 5, 1920}, Lit), 0);

    label->color.a = 0; // faded out with its tags
    Frames(1);
    EXPECT_EQ(Count(block, Lit), 0);
}
