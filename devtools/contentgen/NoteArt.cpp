#include "NoteArt.h"

#include "Canvas.h"
#include "Palette.h"

#include <cmath>
#include <vector>

namespace contentgen {

namespace {
constexpr int NOTE = 160;
constexpr int HOLD_WIDTH = 50;

// The arrow of a lane as a polygon in pixels: an up arrow turned to face its lane.
std::vector<Point> Arrow(int lane, float size, float scale) {
    const Point up[] = {{0, 0.44f},       {0.44f, 0.02f},  {0.44f, -0.10f},  {0.16f, 0.12f}, {0.16f, -0.42f},
                        {-0.16f, -0.42f}, {-0.16f, 0.12f}, {-0.44f, -0.10f}, {-0.44f, 0.02f}};
    const float turns[] = {90, 180, 0, -90}; // degrees counter-clockwise from up
    float r = turns[lane] * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    std::vector<Point> out;
    for (const auto& p : up) {
        float x = (p.x * c - p.y * s) * scale, y = (p.x * s + p.y * c) * scale;
        out.push_back({size / 2 + x * size, size / 2 - y * size});
    }
    return out;
}

// A filled arrow with a dark outline and a light top.
Canvas ArrowImage(int lane, Rgba fill, float scale, float outline, Rgba glow = {0, 0, 0, 0}) {
    Canvas c(NOTE, NOTE);
    Mask shape(NOTE, NOTE);
    shape.Polygon(Arrow(lane, NOTE, scale));
    Mask edge = shape.Dilated(static_cast<int>(outline));
    if (glow.a > 0) c.Paint(shape.Dilated(6).Blurred(3), glow);
    c.Paint(edge, OUTLINE);
    c.Paint(shape, [&](int, int y) {
        float t = static_cast<float>(y) / NOTE; // lighter at the top
        return Mix(Mix(fill, WHITE, 0.35f), Mix(fill, OUTLINE, 0.25f), t);
    });
    return c;
}

// The rival's arrow: the same shape turned inside out, a dark body inside a rim of the lane colour,
// so that the rival's notes read as another kind than the player's bright ones at a glance.
Canvas RivalArrowImage(int lane, Rgba color) {
    Canvas c(NOTE, NOTE);
    Mask shape(NOTE, NOTE);
    shape.Polygon(Arrow(lane, NOTE, 0.9f));
    c.Paint(shape.Dilated(7), OUTLINE);
    c.Paint(shape.Dilated(3), Mix(color, WHITE, 0.15f));
    Mask body(NOTE, NOTE);
    body.Polygon(Arrow(lane, NOTE, 0.62f));
    c.Paint(body, Mix(OUTLINE, color, 0.3f));
    return c;
}

// A hold bar: the outline, then the inner bar in `bar`, and for the rival a dark core in it.
Canvas HoldImage(int height, Rgba bar, bool rival, bool capped) {
    Canvas c(HOLD_WIDTH, height);
    Mask edge(HOLD_WIDTH, height), inner(HOLD_WIDTH, height), core(HOLD_WIDTH, height);
    if (capped) {
        edge.RoundedRect(6, 4, HOLD_WIDTH - 6, 90, (HOLD_WIDTH - 12) / 2.0f);
        inner.RoundedRect(11, 9, HOLD_WIDTH - 11, 90, (HOLD_WIDTH - 22) / 2.0f);
        core.RoundedRect(17, 15, HOLD_WIDTH - 17, 90, (HOLD_WIDTH - 34) / 2.0f);
    } else {
        const float h = static_cast<float>(height);
        edge.Fill([](float x, float) { return x >= 6 && x <= HOLD_WIDTH - 6; }, 0, 0, HOLD_WIDTH, h);
        inner.Fill([](float x, float) { return x >= 11 && x <= HOLD_WIDTH - 11; }, 0, 0, HOLD_WIDTH, h);
        core.Fill([](float x, float) { return x >= 17 && x <= HOLD_WIDTH - 17; }, 0, 0, HOLD_WIDTH, h);
    }
    c.Paint(edge, OUTLINE);
    c.Paint(inner, bar);
    if (rival) c.Paint(core, Mix(OUTLINE, bar, 0.3f));
    return c;
}

bool Save(const Canvas& c, const std::string& folder, const std::string& name) {
    return c.SavePng(folder + "/" + name + ".png");
}
} // namespace

bool WriteNoteArt(const std::string& folder, const std::array<Rgba, 4>& colors) {
    bool ok = true;
    for (int lane = 0; lane < 4; ++lane) {
        const std::string& name = LANES[static_cast<std::size_t>(lane)];
        const Rgba color = colors[static_cast<std::size_t>(lane)];
        ok &= Save(ArrowImage(lane, color, 0.9f, 7), folder, "note_" + name);

        // Receptors: grey when idle, a smaller pale arrow while pressed, the lane colour with a
        // glow when a note is hit.
        const Rgba idle{0.55f, 0.62f, 0.70f, 1};
        ok &= Save(ArrowImage(lane, idle, 0.9f, 7), folder, "receptor_" + name + "_idle");
        ok &=
            Save(ArrowImage(lane, Mix(color, WHITE, 0.55f), 0.8f, 6), folder, "receptor_" + name + "_press");
        ok &= Save(ArrowImage(lane, Mix(color, WHITE, 0.25f), 0.9f, 7, Mix(color, WHITE, 0.5f)), folder,
                   "receptor_" + name + "_confirm");

        // Hold body: a bar that tiles vertically. Hold end: the bar closed by a round cap at the top.
        const Rgba bar = Mix(color, WHITE, 0.1f);
        ok &= Save(HoldImage(100, bar, false, false), folder, "hold_body_" + name);
        ok &= Save(HoldImage(60, bar, false, true), folder, "hold_end_" + name);

        // The rival's set of the same lane.
        ok &= Save(RivalArrowImage(lane, color), folder, "op_note_" + name);
        ok &= Save(HoldImage(100, bar, true, false), folder, "op_hold_body_" + name);
        ok &= Save(HoldImage(60, bar, true, true), folder, "op_hold_end_" + name);
    }
    return ok;
}

bool WriteNoteArt(const std::string& folder) {
    return WriteNoteArt(folder, LANE_COLORS);
}

bool WriteNoteSkins(const std::string& folder) {
    // Ice: pale blues and white; ember: warm reds, oranges and gold.
    const std::array<Rgba, 4> ice = {Rgba{0.55f, 0.75f, 1.0f, 1}, Rgba{0.80f, 0.95f, 1.0f, 1},
                                     Rgba{0.40f, 0.60f, 0.95f, 1}, Rgba{0.70f, 0.85f, 0.98f, 1}};
    const std::array<Rgba, 4> ember = {Rgba{0.95f, 0.35f, 0.10f, 1}, Rgba{1.0f, 0.65f, 0.10f, 1},
                                       Rgba{1.0f, 0.85f, 0.25f, 1}, Rgba{0.85f, 0.15f, 0.15f, 1}};
    // Kites: the paper-kites stage's own notes and receptors, in paper greens and pinks.
    const std::array<Rgba, 4> kites = {Rgba{0.45f, 0.85f, 0.45f, 1}, Rgba{1.0f, 0.55f, 0.75f, 1},
                                       Rgba{0.35f, 0.80f, 0.75f, 1}, Rgba{0.95f, 0.85f, 0.45f, 1}};
    return WriteNoteArt(folder + "/ice", ice) && WriteNoteArt(folder + "/ember", ember) &&
           WriteNoteArt(folder + "/kites", kites);
}

} // namespace contentgen
