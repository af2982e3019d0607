#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
constexpr float PI = 3.14159265358979f;

// Where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the square.
Vec2 Boundary(float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}
} // namespace

void FillShapes(FillMethod method, int origin, bool clockwise, float amount, std::vector<UnitQuad>& out) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    if (!(a > 0)) return;
    switch (method) {
    case FillMethod::HORIZONTAL: {
        const float x0 = origin == static_cast<int>(OriginHorizontal::RIGHT) ? 1 - a : 0;
        const float x1 = x0 + a;
        out.push_back({Vec2{x0, 1}, Vec2{x1, 1}, Vec2{x1, 0}, Vec2{x0, 0}});
        return;
    }
    case FillMethod::VERTICAL: {
        const float y0 = origin == static_cast<int>(OriginVertical::TOP) ? 1 - a : 0;
        const float y1 = y0 + a;
        out.push_back({Vec2{0, y1}, Vec2{1, y1}, Vec2{1, y0}, Vec2{0, y0}});
        return;
    }
    case FillMethod::RADIAL_360: {
        // Start angles of bottom, right, top, left; the sweep is cut at every 45 degrees so that
        // each piece's outer edge lies on one side of the square.
        static constexpr float START[4] = {-PI / 2, 0, PI / 2, PI};
        const float start = START[std::clamp(origin, 0, 3)];
        const float dir = clockwise ? -1.0f : 1.0f;
        const float sweep = a * 2 * PI, step = PI / 4;
        const Vec2 centre{0.5f, 0.5f};
        for (float done = 0; done < sweep - 1e-6f; done += step) {
            const float piece = std::min(step, sweep - done);
            const Vec2 p0 = Boundary(start + dir * done), p1 = Boundary(start + dir * (done + piece));
            out.push_back({centre, p0, p1, p1});
        }
        return;
    }
    }
}

} // namespace engine::ui
