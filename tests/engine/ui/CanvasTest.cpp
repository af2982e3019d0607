/*
 * Checks how the canvas scale follows the screen and how a panel keeps to the safe area of the
 * device. The scaler is tested alone, as a plain calculation over a table of screens. The canvas
 * and panel tests run a frame after a change, since the layout picks it up then, and compare
 * screen rectangles in pixels.
 */
#include "UiFixture.h"
#include "engine/gfx/Window.h"
#include "engine/ui/DeviceSafeArea.h"
#include "engine/ui/SafeAreaPanel.h"

#include <cmath>

using namespace engine;
using namespace engine::ui;
using uitest::Near;

namespace {

struct ScaleCase {
    const char* name;
    Vec2 screen;
    ScreenMatchMode mode;
    float match;
    float expected;
};

TEST(CanvasScalerTest, ScaleFollowsTheMatchMode) {
    // The expected values rest on a reference of 640 by 1137.78: a width of 1080 px gives 1.6875
    // and a height of 2400 px gives 2.109. Halfway on a log scale is their geometric mean, 1.887.
    const float w = 1080.0f / 640, tallH = 2400 / (640.0f * 16 / 9);
    const ScaleCase cases[] = {
        {"16:9 portrait, width", {1080, 1920}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0, w},
        {"16:9 portrait, height", {1080, 1920}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1, w},
        {"tall phone, width", {1080, 2400}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0, w},
        {"tall phone, height", {1080, 2400}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1, tallH},
        {"tall phone, halfway on a log scale",
         {1080, 2400},
         ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT,
         0.5f,
         std::sqrt(w * tallH)},
        {"match beyond 1 is clamped", {1080, 2400}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 3, tallH},
        {"expand takes the smaller", {1080, 2400}, ScreenMatchMode::EXPAND, 0, w},
        {"shrink takes the larger", {1080, 2400}, ScreenMatchMode::SHRINK, 0, tallH},
        {"landscape, width", {1920, 1080}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0, 3.0f},
        {"no screen", {0, 0}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0, 1},
    };
    CanvasScaler scaler;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-4f);
    }
    // The last case left the scaler matching by width, and a reference width of 0 cannot be
    // divided by; the scale falls back to 1.
    scaler.referenceResolution = {0, 100};
    EXPECT_FLOAT_EQ(scaler.ScaleFor({1080, 1920}), 1);
    // In this mode the scale factor is used as it is, so the zero reference width set above no
    // longer matters.
    scaler.uiScaleMode = ScaleMode::CONSTANT_PIXEL_SIZE;
    scaler.scaleFactor = 2;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({1080, 1920}), 2);
}

class CanvasTest : public uitest::UiTest {};

TEST_F(CanvasTest, CanvasCoversTheScreenInReferenceUnits) {
    Frames(1);
    const Rect r = canvas->rectTransform()->rect();
    EXPECT_NEAR(r.width, 640, 0.01f);
    EXPECT_NEAR(r.height, 640.0f * 16 / 9, 0.01f);
    // A child stretched over the canvas turns canvas units back into pixels: 640 * 1.6875 = 1080.
    auto* full = MakeStretched(canvas)->GetComponent<RectTransform>();
    const Rect screen = full->GetScreenRect();
    EXPECT_TRUE(Near({screen.x, screen.y}, {0, 0}, 0.05f));
    EXPECT_TRUE(Near({screen.width, screen.height}, {1080, 1920}, 0.05f));

    // Turned to landscape, the canvas follows at the next layout: width still matches.
    gfx::Window::Instance().SetOrientation(gfx::ScreenOrientation::LANDSCAPE_LEFT);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
    const Rect turned = full->GetScreenRect();
    EXPECT_TRUE(Near({turned.width, turned.height}, {1920, 1080}, 0.05f));
    // The window is one shared instance, so portrait is put back for whatever runs next.
    gfx::Window::Instance().SetOrientation(gfx::ScreenOrientation::PORTRAIT);
}

TEST_F(CanvasTest, SafeAreaPanelKeepsInsideTheDeviceSafeArea) {
    auto* panel = MakeStretched(canvas, "SafeArea");
    panel->AddComponent<SafeAreaPanel>();
    auto* rt = panel->GetComponent<RectTransform>();
    Frames(1);
    Rect r = rt->GetScreenRect(); // desktop: no insets
    EXPECT_TRUE(Near({r.x, r.y}, {0, 0}, 0.05f));
    EXPECT_TRUE(Near({r.width, r.height}, {1080, 1920}, 0.05f));

    // Leaves 60 px free at one end and 1920 - 60 - 1780 = 80 px at the other.
    DeviceSafeArea::Set({0, 60, 1080, 1780}); // a notch on top, a bar below
    Frames(1);
    r = rt->GetScreenRect();
    EXPECT_TRUE(Near({r.x, r.y}, {0, 60}, 0.05f));
    EXPECT_TRUE(Near({r.width, r.height}, {1080, 1780}, 0.05f));

    DeviceSafeArea::Set({0, 0, 0, 100}); // no size: refused, the last area stays
    EXPECT_EQ(DeviceSafeArea::Get().y, 60);
    DeviceSafeArea::Clear();
    Frames(1);
    // Near compares pairs, so the height is paired with a 0.
    EXPECT_TRUE(Near({rt->GetScreenRect().height, 0}, {1920, 0}, 0.05f));
}

} // namespace
