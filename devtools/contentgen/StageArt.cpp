/*
 * Paints one backdrop at two sizes. Stage places everything as fractions of width and height, so
 * the icon is drawn afresh at its own square proportions and not shrunk from the large picture.
 * Layers go from back to front: sky and floor, beams, horizon line, speakers.
 */
#include "StageArt.h"

#include "Canvas.h"

#include <algorithm>

namespace contentgen {

namespace {
constexpr Rgba SKY_TOP{0.10f, 0.08f, 0.22f, 1};
constexpr Rgba SKY_LOW{0.32f, 0.18f, 0.42f, 1};
constexpr Rgba FLOOR_NEAR{0.20f, 0.16f, 0.26f, 1};
constexpr Rgba FLOOR_FAR{0.34f, 0.28f, 0.40f, 1};
constexpr Rgba LIGHT{1.0f, 0.92f, 0.65f, 0.35f};
constexpr Rgba SPEAKER{0.08f, 0.07f, 0.10f, 1};
constexpr Rgba CONE{0.45f, 0.42f, 0.50f, 1};

// A night sky over a stage floor, two light beams and a speaker on each side; scaled to any size.
Canvas Stage(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // At 720 high the floor starts at 446.4, at 150 high at 93.
    const float horizon = h * 0.62f;
    Canvas c(width, height);
    Mask all(width, height);
    all.Fill([](float, float) { return true; }, 0, 0, w, h);
    c.Paint(all, [&](int, int y) {
        const float t = static_cast<float>(y) / horizon;
        return y < horizon ? Mix(SKY_TOP, SKY_LOW, t)
                           : Mix(FLOOR_FAR, FLOOR_NEAR, (y - horizon) / (h - horizon));
    });
    Mask beams(width, height);
    beams.Polygon({{w * 0.30f, 0}, {w * 0.36f, 0}, {w * 0.52f, horizon}, {w * 0.22f, horizon}});
    beams.Polygon({{w * 0.64f, 0}, {w * 0.70f, 0}, {w * 0.78f, horizon}, {w * 0.48f, horizon}});
    // Both beams are painted as one mask, so the translucent light is not laid on twice where they
    // meet at the floor. The blur is 8 for a width of 960; the minimum of 1 matters below 120.
    c.Paint(beams.Blurred(std::max(1, width / 120)), LIGHT);
    Mask edge(width, height);
    edge.Fill([](float, float) { return true; }, 0, horizon - h * 0.01f, w, horizon + h * 0.01f);
    c.Paint(edge, Rgba{0.55f, 0.45f, 0.60f, 1});
    // Each box is 14% wide, so the right one ends at 98%, mirroring the left margin of 2%.
    for (float x : {w * 0.02f, w * 0.84f}) {
        Mask box(width, height);
        box.RoundedRect(x, horizon - h * 0.30f, x + w * 0.14f, horizon + h * 0.02f, w * 0.01f);
        c.Paint(box, SPEAKER);
        Mask cones(width, height);
        cones.Circle({x + w * 0.07f, horizon - h * 0.21f}, w * 0.035f);
        cones.Circle({x + w * 0.07f, horizon - h * 0.08f}, w * 0.05f);
        c.Paint(cones, CONE);
    }
    return c;
}
} // namespace

bool WriteStageArt(const std::string& folder) {
    bool ok = Stage(960, 720).SavePng(folder + "/default.png");
    ok &= Stage(150, 150).SavePng(folder + "/default_icon.png");
    return ok;
}

} // namespace contentgen
