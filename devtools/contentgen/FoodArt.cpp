/*
 * Builds the mooncake picture from geometric masks, painted from back to front on one canvas:
 * outline, crust, ring, flower, heart. The result of the PNG save is passed straight up to the
 * caller.
 */
#include "FoodArt.h"

#include "Canvas.h"
#include "Palette.h"

#include <cmath>

namespace contentgen {
namespace {
constexpr int SIZE = 128;
constexpr float PI = 3.14159265f;

// A round cake with a scalloped rim and a pressed flower: the lantern stage's dish.
bool Mooncake(const std::string& file) {
    const Point centre{64, 64};
    Mask cake(SIZE, SIZE);
    cake.Circle(centre, 46);
    // Twelve bumps of radius 11 sit on the cake's edge, 30 degrees apart. They reach 46 + 11 = 57
    // pixels from the centre, 61 with the outline, which still fits the 64 pixels to the picture's
    // border.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 2 * PI / 12;
        cake.Circle({centre.x + 46 * std::cos(a), centre.y + 46 * std::sin(a)}, 11);
    }
    Mask face(SIZE, SIZE);
    face.Circle(centre, 36);
    Mask hollow(SIZE, SIZE);
    hollow.Circle(centre, 31);
    // Radius 36 less radius 31 leaves a band 5 pixels wide.
    Mask ring = face;
    ring.Subtract(hollow);
    Mask flower(SIZE, SIZE);
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 2 * PI / 6;
        flower.Capsule(centre, {centre.x + 20 * std::cos(a), centre.y + 20 * std::sin(a)}, 6);
    }
    Mask heart(SIZE, SIZE);
    heart.Circle(centre, 7);

    Canvas c(SIZE, SIZE);
    c.Paint(cake.Dilated(4), OUTLINE);
    c.Paint(cake, [](int, int y) {
        // Lit from above: the crust browns towards its lower edge.
        return Mix(Rgba{0.96f, 0.72f, 0.36f, 1}, Rgba{0.78f, 0.48f, 0.18f, 1}, static_cast<float>(y) / SIZE);
    });
    c.Paint(ring, Rgba{0.70f, 0.42f, 0.15f, 1});
    c.Paint(flower, Rgba{0.72f, 0.44f, 0.16f, 1});
    c.Paint(heart, Rgba{0.98f, 0.82f, 0.45f, 1});
    return c.SavePng(file);
}
} // namespace

bool WriteFoodArt(const std::string& folder) {
    return Mooncake(folder + "/mooncake.png");
}

} // namespace contentgen
