#include "engine/ui/Slider.h"

#include "UiFixture.h"

#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class SliderTest : public uitest::UiTest {
protected:
    // A 400-unit slider from x = 100 with a fill and a handle in a slide area of its full size.
    void SetUp() override {
        UiTest::SetUp();
        auto* image = MakeImage(canvas, {100, 500, 400, 40}, Color::White(), "slider");
        slider = image->gameObject()->AddComponent<Slider>();
        auto* fillArea = MakeStretched(image, "fill area");
        fill = MakeStretched(fillArea->GetComponent<RectTransform>(), "fill")->GetComponent<RectTransform>();
        fill->gameObject()->AddComponent<Image>();
        auto* handleArea = MakeStretched(image, "handle area");
        handle =
            MakeStretched(handleArea->GetComponent<RectTransform>(), "handle")->GetComponent<RectTransform>();
        handle->SetSizeDelta({20, 0});
        handle->gameObject()->AddComponent<Image>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->SetRange(0, 10);
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragMoveTheValueWithThePointer) {
    Down(0, Screen({200, 520})); // a quarter along
    Frames(1);
    EXPECT_NEAR(slider->value(), 2.5f, 0.01f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
    EXPECT_NEAR(handle->anchorMin().x, 0.25f, 1e-4f);

    Move(0, Screen({203, 520})); // below the drag threshold, followed at once all the same
    Frames(1);
    EXPECT_NEAR(slider->value(), 2.575f, 0.01f);
    Move(0, Screen({400, 600})); // three quarters; leaving the bar sideways does not matter
    Frames(1);
    EXPECT_NEAR(slider->value(), 7.5f, 0.01f);
    Move(0, Screen({900, 520})); // past the end
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Up(0);
    Frames(1);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_FLOAT_EQ(values.back(), 10);

    // Whole numbers round; setting the same value again raises nothing.
    slider->wholeNumbers = true;
    Tap({141, 520});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    const auto raised = values.size();
    slider->SetValue(1);
    slider->SetValueWithoutNotify(4);
    EXPECT_EQ(values.size(), raised);
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderTheFinger) {
    slider->SetValue(5); // handle centred at x = 300
    Down(0, Screen({305, 520}));
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 5); // no jump to the finger
    Move(0, Screen({345, 520}));
    Frames(1);
    EXPECT_NEAR(slider->value(), 6, 0.01f);
    Up(0);
    Frames(1);
}

TEST_F(SliderTest, ReversedAndDisabledSliders) {
    slider->direction = SliderDirection::RIGHT_TO_LEFT;
    Tap({200, 520});
    EXPECT_NEAR(slider->value(), 7.5f, 0.01f);
    EXPECT_NEAR(fill->anchorMin().x, 0.25f, 1e-4f); // the fill grows from the right
    slider->interactable = false;
    Tap({450, 520});
    EXPECT_NEAR(slider->value(), 7.5f, 0.01f);
    // A range given backwards still holds the value inside it.
    slider->SetRange(3, -3);
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

} // namespace
