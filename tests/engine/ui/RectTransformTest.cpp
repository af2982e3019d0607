/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle, and how that
 * rectangle follows changes to the transform, its parent or its copies. The tests hang a child
 * under a parent of known place and size, change it, and read its rectangle at once without
 * running a frame. Expected values are in canvas units, while screen rectangles and world corners
 * are in pixels, so one side is scaled before they are compared.
 */
#include "UiFixture.h"

using namespace engine;
using namespace engine::ui;
using uitest::Near;
using uitest::SCALE;

namespace {

class RectTransformTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        parent = MakeRect(canvas, {100, 200, 400, 300}, "parent")->GetComponent<RectTransform>();
    }
    // A new child has its anchors and pivot at the centre, which the corner test relies on.
    RectTransform* Child() {
        return GameObject::Create("child", parent->transform())->AddComponent<RectTransform>();
    }
    // A screen rectangle in canvas units relative to the parent's lower-left corner.
    static Rect InParent(const Rect& screen) {
        // The 100 and 200 are the parent's position from the set-up and must change with it.
        return {screen.x / SCALE - 100, screen.y / SCALE - 200, screen.width / SCALE, screen.height / SCALE};
    }
    RectTransform* parent = nullptr;
};

// The size is the anchors' span in the parent plus the size delta. For the middle half, the span
// is 200 x 150 from (100, 75), so the size is 210 x 160, and with the pivot at the lower left the
// offset of 5 gives (105, 80).
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; ///< lower-left corner and size in the 400 x 300 parent
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    const LayoutCase cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {150, 125, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 380, 260}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {50, 60}, {10, 220, 50, 60}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 40}, {0, 255, 400, 40}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {30, 30}, {360, 10, 30, 30}},
        {"middle half, pivot low", {.25f, .25f}, {.75f, .75f}, {0, 0}, {5, 5}, {10, 10}, {105, 80, 210, 160}},
        {"off-centre pivot", {.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {0, 0}, {40, 40}, {190, 120, 40, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        const Rect local = rt->rect();
        EXPECT_TRUE(Near({local.width, local.height}, {c.expected.width, c.expected.height}));
        // The local rectangle is measured from the pivot: for the off-centre case, 40 x 40 with
        // pivot (0.25, 0.75) starts at (-10, -30).
        EXPECT_TRUE(
            Near({local.x, local.y}, {-c.pivot.x * c.expected.width, -c.pivot.y * c.expected.height}));
        const Rect placed = InParent(rt->GetScreenRect());
        EXPECT_TRUE(Near({placed.x, placed.y}, {c.expected.x, c.expected.y}, 0.02f));
        EXPECT_TRUE(Near({placed.width, placed.height}, {c.expected.width, c.expected.height}, 0.02f));
        DestroyImmediate(rt->gameObject());
    }
}

TEST_F(RectTransformTest, WorldCornersAreScreenPixelsAndFollowScaleAndTurn) {
    RectTransform* rt = Child();
    // Adding the parent's (100, 200) gives the corners below, from (250, 325) to (350, 375).
    rt->SetSizeDelta({100, 50}); // centred in the parent: (150, 125)..(250, 175)
    Vec3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_TRUE(Near(c[0].xy(), Vec2{250, 325} * SCALE, 0.05f)); // bottom-left
    EXPECT_TRUE(Near(c[1].xy(), Vec2{250, 375} * SCALE, 0.05f)); // top-left
    EXPECT_TRUE(Near(c[2].xy(), Vec2{350, 375} * SCALE, 0.05f)); // top-right
    EXPECT_TRUE(Near(c[3].xy(), Vec2{350, 325} * SCALE, 0.05f)); // bottom-right

    rt->transform()->SetLocalScale({2, 2, 1});
    rt->transform()->SetLocalRotation(90);
    rt->GetWorldCorners(c);
    // Doubled and turned a quarter about the centre (300, 350): the bottom-left corner goes to
    // the lower right.
    EXPECT_TRUE(Near(c[0].xy(), Vec2{350, 250} * SCALE, 0.05f));
    // The turned box spans 250 to 350 across and 250 to 450 up. The first point is inside only
    // because of the turn: doubled but not turned, the box would end at 400.
    EXPECT_TRUE(rt->ContainsScreenPoint(Vec2{300, 440} * SCALE));
    EXPECT_FALSE(rt->ContainsScreenPoint(Vec2{440, 350} * SCALE));
}

TEST_F(RectTransformTest, DirectMovesOfTheTransformAreReadBack) {
    RectTransform* rt = Child();
    // With both anchors on the parent's lower-left corner, the parent's size has no part in the
    // child's position or size.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({30, 40});
    // A tween moving the local position moves the anchored position with it.
    Vec3 local = rt->transform()->localPosition();
    rt->transform()->SetLocalPosition(local + Vec3{5, -10, 7});
    EXPECT_TRUE(Near(rt->anchoredPosition(), {35, 30}));
    EXPECT_FLOAT_EQ(rt->transform()->localPosition().z, local.z + 7); // depth is left alone

    // The parent grows: an anchored element keeps its anchored position.
    parent->SetSizeDelta({800, 600});
    EXPECT_TRUE(Near(rt->anchoredPosition(), {35, 30}));

    // Re-parented keeping its world position: the anchored position is taken from where it is.
    const Rect before = rt->GetScreenRect();
    auto* other = MakeRect(canvas, {0, 0, 50, 50}, "other")->GetComponent<RectTransform>();
    rt->transform()->SetParent(other->transform(), true);
    const Rect after = rt->GetScreenRect();
    EXPECT_TRUE(Near({after.x, after.y}, {before.x, before.y}, 0.05f));
    // The new parent is only 50 x 50, but anchors that meet in a point keep the size free of it.
    EXPECT_TRUE(Near({after.width, after.height}, {before.width, before.height}, 0.05f));
}

TEST_F(RectTransformTest, CopiesKeepTheirAnchoredLayoutUnderANewParent) {
    RectTransform* original = Child();
    original->SetAnchors({0, 0}, {1, 1});
    original->SetSizeDelta({-10, -10});
    auto* bigger = MakeRect(canvas, {0, 0, 600, 100}, "bigger");
    GameObject* copy = Instantiate(original->gameObject(), bigger->transform());
    auto* rt = copy->GetComponent<RectTransform>();
    // The new parent starts at the canvas origin, so the copy's size is 600 - 10 by 100 - 10. The
    // centred pivot splits the margin evenly, 5 on each side.
    const Rect r = InParent(rt->GetScreenRect());
    EXPECT_TRUE(
        Near({r.x + 100, r.y + 200}, {5, 5}, 0.05f)); // relative to the canvas, where the new parent is
    EXPECT_TRUE(Near({r.width, r.height}, {590, 90}, 0.05f));
}

TEST_F(RectTransformTest, OffsetsAndSizesOnAxes) {
    RectTransform* rt = Child();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    // The lower-left corner is set as an offset from the minimum anchor and the upper-right from
    // the maximum one, so moving the second must leave the first in place. The size left is 400 -
    // 10 - 30 = 360 by 300 - 20 - 40 = 240.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    const Rect placed = InParent(rt->GetScreenRect());
    EXPECT_TRUE(Near({placed.x, placed.y}, {10, 20}, 0.05f));
    EXPECT_TRUE(Near({rt->rect().width, rt->rect().height}, {360, 240}));
    EXPECT_TRUE(Near(rt->offsetMin(), {10, 20}));
    EXPECT_TRUE(Near(rt->offsetMax(), {-30, -40}));

    rt->SetAnchors({.5f, .5f}, {.5f, .5f});
    // Setting one axis must not disturb the other, so both are checked after the two calls.
    rt->SetSizeWithCurrentAnchors(Axis::HORIZONTAL, 70);
    rt->SetSizeWithCurrentAnchors(Axis::VERTICAL, 80);
    EXPECT_TRUE(Near({rt->rect().width, rt->rect().height}, {70, 80}));
}

} // namespace
