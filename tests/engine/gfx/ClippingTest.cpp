/*
 * Tests cutting a convex polygon by a rectangle, both the part kept inside and the pieces left
 * outside. Areas are compared rather than vertices, so the tests do not depend on how the outside
 * is divided up.
 */
#include "engine/gfx/Clipping.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::gfx;

namespace {
// The v coordinate runs against y: it is 1 along the edge at y and 0 along the edge at y + h.
PaintPolygon Square(float x, float y, float w, float h) {
    return PaintPolygon::Quad({{x, y}, {0, 1}}, {{x + w, y}, {1, 1}}, {{x + w, y + h}, {1, 0}},
                              {{x, y + h}, {0, 0}});
}
// r reaches from the centre to a corner, so the area is 2 * r * r: 8 for r = 2.
PaintPolygon Diamond(Vec2 c, float r) {
    return PaintPolygon::Quad({{c.x, c.y - r}, {}}, {{c.x + r, c.y}, {}}, {{c.x, c.y + r}, {}},
                              {{c.x - r, c.y}, {}});
}
float TotalArea(const std::vector<PaintPolygon>& pieces) {
    float a = 0;
    for (const auto& p : pieces) a += p.Area();
    return a;
}
} // namespace

TEST(ClippingTest, InsideAndOutsidePartsAddUpToTheWhole) {
    struct Case {
        const char* what;
        PaintPolygon polygon;
        Rect rect;
        float inside;
    };
    // In "rotated" the rectangle's corners just touch the diamond's edges, so its whole area of 4
    // is inside. In "rotated tip" one quarter of the diamond's 8 is covered, giving 2.
    const Case cases[] = {
        {"overlapping corner", Square(0, 0, 10, 10), {5, 5, 10, 10}, 25},
        {"rect inside polygon", Square(0, 0, 10, 10), {2, 3, 4, 5}, 20},
        {"polygon inside rect", Square(2, 2, 2, 2), {0, 0, 10, 10}, 4},
        {"disjoint", Square(0, 0, 2, 2), {5, 5, 1, 1}, 0},
        {"touching edge", Square(0, 0, 2, 2), {2, 0, 2, 2}, 0},
        {"rotated", Diamond({0, 0}, 2), {-1, -1, 2, 2}, 4},
        {"rotated tip", Diamond({0, 0}, 2), {0, 0, 5, 5}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float whole = c.polygon.Area();
        PaintPolygon in = ClipToRect(c.polygon, c.rect);
        EXPECT_NEAR(in.Area(), c.inside, 1e-3f);
        std::vector<PaintPolygon> out;
        SubtractRect(c.polygon, c.rect, out);
        EXPECT_LE(out.size(), 4u);
        EXPECT_NEAR(TotalArea(out), whole - c.inside, 1e-3f);
        // The sum alone could hide a piece that reaches into the rectangle, so each piece is
        // checked by itself.
        for (const auto& piece : out) EXPECT_NEAR(ClipToRect(piece, c.rect).Area(), 0, 1e-3f);
    }
}

TEST(ClippingTest, TextureCoordinatesFollowTheCut) {
    PaintPolygon cut = ClipToRect(Square(0, 0, 10, 10), {0, 0, 5, 10});
    ASSERT_EQ(cut.count, 4);
    float maxU = 0;
    for (int i = 0; i < cut.count; ++i) maxU = std::max(maxU, cut.v[i].uv.x);
    // The cut at x = 5 is halfway along the 10 wide square, so u ends at 0.5.
    EXPECT_NEAR(maxU, 0.5f, 1e-5f);
}
