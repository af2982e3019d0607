#include "engine/ui/ScrollView.h"

#include "UiFixture.h"
#include "engine/ui/RectMask.h"

using namespace engine;
using namespace engine::ui;
using uitest::Near;

namespace {

// A 300 x 400 view at (100, 300) onto a 600 x 1000 content that starts at its top-left.
class ScrollViewTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* view = MakeImage(canvas, {100, 300, 300, 400}, Color::White(), "view");
        view->gameObject()->AddComponent<RectMask>();
        scroll = view->gameObject()->AddComponent<ScrollView>();
        content = MakeRect(view, {0, 0, 600, 1000}, "content")->GetComponent<RectTransform>();
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vec2 p) {
            ++changes;
            last = p;
        });
    }
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    int changes = 0;
    Vec2 last{-1, -1};
};

TEST_F(ScrollViewTest, NormalisedPositionMapsToTheContentOffset) {
    EXPECT_TRUE(Near(scroll->normalizedPosition(), {0, 1})); // left end, top end
    scroll->SetVerticalNormalizedPosition(0);                // bottom: 600 hidden units scrolled
    EXPECT_TRUE(Near(content->anchoredPosition(), {0, 600}, 0.01f));
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_TRUE(Near(content->anchoredPosition(), {0, 450}, 0.01f));
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_TRUE(Near(content->anchoredPosition(), {-300, 450}, 0.01f));
    EXPECT_TRUE(Near(scroll->normalizedPosition(), {1, 0.25f}, 1e-4f));
    Frames(1);
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(Near(last, {1, 0.25f}, 1e-4f));

    // Content no larger than the view: the position reads as an end.
    content->SetSizeDelta({300, 200});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, ClampedDragStopsAtTheEnds) {
    scroll->movementType = MovementType::CLAMPED;
    scroll->inertia = false;
    Drag({200, 400}, {200, 300}); // pulling the content down past its top
    EXPECT_TRUE(Near(content->anchoredPosition(), {0, 0}, 0.01f));
    Drag({200, 350}, {200, 650}); // up by 300
    EXPECT_TRUE(Near(content->anchoredPosition(), {0, 300}, 0.5f));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);
    Drag({200, 350}, {200, 1100}); // far past the bottom end
    EXPECT_TRUE(Near(content->anchoredPosition(), {0, 600}, 0.5f));
    Drag({380, 500}, {-500, 500}); // horizontally past the right end
    EXPECT_TRUE(Near(content->anchoredPosition(), {-300, 600}, 0.5f));
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackAndInertiaCoasts) {
    scroll->horizontal = false;
    Drag({200, 500}, {200, 300});                      // past the top by 200
    EXPECT_GT(content->anchoredPosition().y, -200.0f); // the pull is damped
    EXPECT_LT(content->anchoredPosition().y, -10.0f);
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    Drag({200, 320}, {200, 520}, 4); // a quick upward flick
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 100.0f);
    Frames(10);
    EXPECT_GT(content->anchoredPosition().y, released + 10); // still moving
    Frames(300);
    EXPECT_EQ(scroll->velocity(), Vec2{});
    const float rest = content->anchoredPosition().y;
    EXPECT_GE(rest, 0);
    EXPECT_LE(rest, 600.5f);
    Frames(5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, rest);
}

} // namespace
