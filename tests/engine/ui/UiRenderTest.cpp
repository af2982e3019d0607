#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/debug/AllocationCounter.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

#include <cstdio>

using namespace engine;
using namespace engine::ui;

namespace {

class UiRenderTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gfx::Graphics::Install();
        gfx::Capture::SetContinuous(true);
    }
    // Pixels of the last frame inside a screen rectangle that pass the test.
    static int Count(Rect r, bool (*test)(Color)) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (test(gfx::Capture::GetPixel(x, y))) ++n;
        return n;
    }
    static bool Red(Color c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; }
    static bool White(Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
    static bool Black(Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }
};

TEST_F(UiRenderTest, ButtonImageAndLabelShowWhereTheyAreLaidOut) {
    // A red button at canvas (100, 400) size 300 x 120: screen (168.75, 675) size 506.25 x 202.5.
    Button* button = MakeButton(canvas, {100, 400, 300, 120}, nullptr);
    button->GetComponent<Image>()->color = Color{1, 0, 0, 1};
    auto* label = MakeStretched(button, "label")->AddComponent<Text>();
    label->SetText("OK");
    label->fontSize = 60;
    label->alignment = TextAnchor::MIDDLE_CENTER;
    // A second image half clipped by a mask, and one faded out by its group.
    auto* mask = MakeRect(canvas, {500, 0, 140, 200}, "mask");
    mask->AddComponent<RectMask>();
    MakeImage(mask->GetComponent<RectTransform>(), {-70, 50, 140, 100}, Color::White(), "clipped");
    auto* faded = MakeImage(canvas, {0, 900, 200, 200}, Color::White(), "faded");
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    Frames(1);
    ASSERT_TRUE(gfx::Capture::HasFrame());

    const float s = uitest::SCALE;
    const Rect box{100 * s, 400 * s, 300 * s, 120 * s};
    // Red near the button's edges, black just outside it.
    EXPECT_TRUE(Red(gfx::Capture::GetPixel(static_cast<int>(box.x + 4), static_cast<int>(box.y + 4))));
    EXPECT_TRUE(Red(gfx::Capture::GetPixel(static_cast<int>(box.x + box.width - 4),
                                           static_cast<int>(box.y + box.height - 4))));
    EXPECT_TRUE(Black(gfx::Capture::GetPixel(static_cast<int>(box.x - 3), static_cast<int>(box.y + 10))));
    EXPECT_TRUE(Black(
        gfx::Capture::GetPixel(static_cast<int>(box.x + 10), static_cast<int>(box.y + box.height + 3))));

    // The white label is centred on the button: its glyphs lie in the middle band, none near the ends.
    const float textW = label->preferredWidth() * s, textH = label->preferredHeight() * s;
    ASSERT_GT(textW, 20);
    const Rect textBox{box.x + (box.width - textW) / 2, box.y + (box.height - textH) / 2, textW, textH};
    EXPECT_GT(Count(textBox, White), 200);
    EXPECT_EQ(Count({box.x, box.y, textBox.x - box.x - 2, box.height}, White), 0);
    EXPECT_EQ(
        Count({textBox.x + textW + 2, box.y, box.x + box.width - textBox.x - textW - 2, box.height}, White),
        0);

    // The masked image shows only inside the mask: from x = 500 units on.
    EXPECT_TRUE(White(gfx::Capture::GetPixel(static_cast<int>(520 * s), static_cast<int>(100 * s))));
    EXPECT_TRUE(Black(gfx::Capture::GetPixel(static_cast<int>(480 * s), static_cast<int>(100 * s))));
    // The faded image is not drawn.
    EXPECT_TRUE(Black(gfx::Capture::GetPixel(static_cast<int>(100 * s), static_cast<int>(1000 * s))));
}

// A score line and a combo popup whose wording changes every frame, drawn every frame: once their
// glyphs are made, laying out each new wording reuses the texts' kept layouts.
TEST_F(UiRenderTest, TextsWhoseWordingChangesEachFrameDrawWithoutAllocating) {
    if (!debug::AllocationCounter::Available())
        GTEST_SKIP() << "sanitizer build: the allocator is not hooked";
    auto* score = MakeRect(canvas, {20, 1000, 600, 60}, "score")->AddComponent<Text>();
    score->fontSize = 40;
    auto* combo = MakeRect(canvas, {200, 500, 240, 200}, "combo")->AddComponent<Text>();
    combo->fontSize = 48;
    combo->alignment = TextAnchor::MIDDLE_CENTER;
    char line[96];
    auto show = [&](int n) {
        std::snprintf(line, sizeof line,
                      "<color=#FFD700>Score</color> %d  <color=#8CF>Accuracy %d.%02d%%</color>", n * 137,
                      90 + n % 10, n % 100);
        score->SetText(line);
        std::snprintf(line, sizeof line, "%d\n<color=orange>COMBO</color>", n);
        combo->SetText(line);
    };
    // Every digit once, so that the frames below make no glyph.
    for (int n = 0; n < 12; ++n) {
        show(n * 1111111);
        Frames(1);
    }
    std::uint64_t made = 0;
    for (int n = 1; n <= 60; ++n) {
        show(1000 + n);
        Frames(1);
        made += Engine::Instance().FrameAllocations();
    }
    EXPECT_EQ(made, 0u);
    EXPECT_GT(Count({0, 0, 1080, 1920}, White), 100); // they were drawn
}

// A wording that brings glyphs no text has drawn yet at its size (a score's first 7, a size a
// best fit tries): the glyphs are made in the cache's kept room, and the frame allocates nothing.
TEST_F(UiRenderTest, AGlyphDrawnForTheFirstTimeDrawsWithoutAllocating) {
    if (!debug::AllocationCounter::Available())
        GTEST_SKIP() << "sanitizer build: the allocator is not hooked";
    auto* label = MakeRect(canvas, {20, 1000, 900, 80}, "label")->AddComponent<Text>();
    label->fontSize = 53; // a size no other text here uses
    label->SetText("0000 0000 0000 0000");
    Frames(2); // the face opened at this size, the text's layout as long as any wording below
    std::uint64_t made = 0;
    for (const char* wording : {"0 1", "Kx&7", "Qv@9 $j#", "0 1 Kx&7"}) {
        label->SetText(wording);
        Frames(1);
        made += Engine::Instance().FrameAllocations();
    }
    EXPECT_EQ(made, 0u);
    EXPECT_GT(Count({0, 0, 1080, 1920}, White), 100); // they were drawn
}

} // namespace
