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
        Canvas body(HOLD_WIDTH, 100);
        Mask edge(HOLD_WIDTH, 100), inner(HOLD_WIDTH, 100);
        edge.Fill([](float x, float) { return x >= 6 && x <= HOLD_WIDTH - 6; }, 0, 0, HOLD_WIDTH, 100);
        inner.Fill([](float x, float) { return x >= 11 && x <= HOLD_WIDTH - 11; }, 0, 0, HOLD_WIDTH, 100);
        body.Paint(edge, OUTLINE);
        body.Paint(inner, bar);
        ok &= Save(body, folder, "hold_body_" + name);

        Canvas end(HOLD_WIDTH, 60);
        Mask capEdge(HOLD_WIDTH, 60), cap(HOLD_WIDTH, 60);
        capEdge.RoundedRect(6, 4, HOLD_WIDTH - 6, 90, (HOLD_WIDTH - 12) / 2.0f);
        cap.RoundedRect(11, 9, HOLD_WIDTH - 11, 90, (HOLD_WIDTH - 22) / 2.0f);
        end.Paint(capEdge, OUTLINE);
        end.Paint(cap, bar);
        ok &= Save(end, folder, "hold_end_" + name);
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
    return WriteNoteArt(folder + "/ice", ice) && WriteNoteArt(folder + "/ember", ember);
}

} // namespace contentgen
