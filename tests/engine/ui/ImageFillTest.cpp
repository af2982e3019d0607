/*
 * Checks the shapes that cover the filled part of an image, as plain geometry in the unit square
 * with no canvas or frames. One test sums the area of the shapes over many combinations of method,
 * origin, direction and amount; the other looks at which corners and edges they reach, since a
 * right area could still lie in the wrong place.
 */
#include "engine/ui/ImageFill.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

// Shoelace sum for each quad, where a is twice the signed area. The absolute value makes the
// winding irrelevant, and a quad with a repeated corner counts as the triangle it is. Pieces that
// overlap are counted twice, so they would show up as too large an area.
float Area(const std::vector<UnitQuad>& shapes) {
    float total = 0;
    for (const UnitQuad& q : shapes) {
        float a = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = q[i], n = q[(i + 1) % 4];
            a += p.x * n.y - n.x * p.y;
        }
        total += std::abs(a) / 2;
    }
    return total;
}

TEST(ImageFillTest, FilledAreaMatchesTheAmountForEveryMethodAndOrigin) {
    const float amounts[] = {0.05f, 0.125f, 0.3f, 0.5f, 0.8f, 1.0f};
    for (FillMethod method : {FillMethod::HORIZONTAL, FillMethod::VERTICAL, FillMethod::RADIAL_360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false})
                for (float amount : amounts) {
                    std::vector<UnitQuad> shapes;
                    FillShapes(method, origin, clockwise, amount, shapes);
                    // Radial sweeps are exact in the square only at whole eighths; in between the
                    // triangle of a piece is not an even share of its eighth.
                    const bool exact = method != FillMethod::RADIAL_360 || std::fmod(amount * 8, 1.0f) == 0;
                    if (exact) {
                        EXPECT_NEAR(Area(shapes), amount, 1e-4f) << static_cast<int>(method) << " " << origin;
                    }
                    // The bounds hold for the inexact radial amounts too.
                    for (const UnitQuad& q : shapes)
                        for (const Vec2& p : q) {
                            EXPECT_GE(p.x, -1e-5f);
                            EXPECT_LE(p.x, 1 + 1e-5f);
                            EXPECT_GE(p.y, -1e-5f);
                            EXPECT_LE(p.y, 1 + 1e-5f);
                        }
                }
    std::vector<UnitQuad> none;
    // Nothing to fill, or less than nothing, gives no shapes at all.
    FillShapes(FillMethod::RADIAL_360, 0, true, 0, none);
    FillShapes(FillMethod::HORIZONTAL, 0, true, -3, none);
    EXPECT_TRUE(none.empty());
}

TEST(ImageFillTest, RadialFillStartsAtItsOriginAndTurnsItsWay) {
    std::vector<UnitQuad> cw, ccw;
    FillShapes(FillMethod::RADIAL_360, static_cast<int>(Origin360::TOP), true, 0.25f, cw);
    FillShapes(FillMethod::RADIAL_360, static_cast<int>(Origin360::TOP), false, 0.25f, ccw);
    // A quarter from the top, clockwise, covers the upper-right corner; the other way the upper-left.
    auto covers = [](const std::vector<UnitQuad>& shapes, Vec2 corner) {
        // A corner counts as covered only when a shape has a vertex on it, which a sweep passing
        // that corner must have.
        for (const UnitQuad& q : shapes)
            for (const Vec2& p : q)
                if (std::abs(p.x - corner.x) < 1e-5f && std::abs(p.y - corner.y) < 1e-5f) return true;
        return false;
    };
    EXPECT_TRUE(covers(cw, {1, 1}));
    EXPECT_FALSE(covers(cw, {0, 1}));
    EXPECT_TRUE(covers(ccw, {0, 1}));
    EXPECT_FALSE(covers(ccw, {1, 1}));
    // Horizontal from the right covers the right end only.
    std::vector<UnitQuad> right;
    FillShapes(FillMethod::HORIZONTAL, static_cast<int>(OriginHorizontal::RIGHT), true, 0.25f, right);
    ASSERT_EQ(right.size(), 1u);
    // The filled strip runs from 1 - 0.25 = 0.75 to 1; point 0 is on its left edge and point 1 on
    // its right.
    EXPECT_NEAR(right[0][0].x, 0.75f, 1e-6f);
    EXPECT_NEAR(right[0][1].x, 1.0f, 1e-6f);
}

} // namespace
