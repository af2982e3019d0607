/*
 * Cuts convex polygons one half-plane at a time. ClipToRect passes the polygon through four cuts
 * in a row, each working on the last one's result, while SubtractRect combines the same cuts to
 * collect the pieces outside. Texture coordinates are interpolated along with positions.
 */
#include "engine/gfx/Clipping.h"

#include <cmath>

namespace engine::gfx {

namespace {
// One half-plane: keeps points whose coordinate on `axis` is <= limit (keepBelow) or >= limit.
struct HalfPlane {
    int axis;
    float limit;
    bool keepBelow;
    float Distance(const Vec2& p) const {
        float c = axis == 0 ? p.x : p.y;
        // With limit 10 and keepBelow false, x = 7 gives 3 (outside) and x = 12 gives -2 (inside).
        return keepBelow ? c - limit : limit - c; // <= 0 is inside
    }
};

PaintPolygon ClipHalfPlane(const PaintPolygon& in, const HalfPlane& h) {
    PaintPolygon out;
    for (int i = 0; i < in.count; ++i) {
        const PaintVertex& a = in.v[i];
        const PaintVertex& b = in.v[(i + 1) % in.count];
        float da = h.Distance(a.pos), db = h.Distance(b.pos);
        if (da <= 0) out.Add(a);
        // Strict signs keep a corner lying exactly on the line from being added twice, as it
        // already went in above.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            // The share of the edge before the crossing: da = -2 and db = 6 give t = -2 / -8 =
            // 0.25.
            float t = da / (da - db);
            out.Add({a.pos + (b.pos - a.pos) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    // What merely touches the line leaves a point or an edge, which counts as empty.
    if (out.count < 3) out.count = 0;
    return out;
}
} // namespace

bool PaintPolygon::Add(const PaintVertex& vertex) {
    if (count >= CAPACITY) return false;
    v[count++] = vertex;
    return true;
}

PaintPolygon PaintPolygon::Quad(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c,
                                const PaintVertex& d) {
    PaintPolygon p;
    p.Add(a), p.Add(b), p.Add(c), p.Add(d);
    return p;
}

float PaintPolygon::Area() const {
    float twice = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2& a = v[i].pos;
        const Vec2& b = v[(i + 1) % count].pos;
        // Shoelace sum, whose sign depends on the winding; hence the fabs below.
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

PaintPolygon ClipToRect(const PaintPolygon& polygon, const Rect& rect) {
    PaintPolygon p = polygon;
    const HalfPlane planes[4] = {{0, rect.x, false},
                                 {0, rect.x + rect.width, true},
                                 {1, rect.y, false},
                                 {1, rect.y + rect.height, true}};
    for (const auto& h : planes) {
        if (p.count == 0) break;
        p = ClipHalfPlane(p, h);
    }
    return p;
}

void SubtractRect(const PaintPolygon& polygon, const Rect& rect, std::vector<PaintPolygon>& out) {
    if (polygon.count < 3) return;
    const float left = rect.x, right = rect.x + rect.width;
    const float bottom = rect.y, top = rect.y + rect.height;
    // Left strip, right strip, then what lies between them below and above the rectangle.
    PaintPolygon l = ClipHalfPlane(polygon, {0, left, true});
    if (l.count) out.push_back(l);
    PaintPolygon r = ClipHalfPlane(polygon, {0, right, false});
    if (r.count) out.push_back(r);
    PaintPolygon middle = ClipHalfPlane(polygon, {0, left, false});
    if (middle.count) middle = ClipHalfPlane(middle, {0, right, true});
    if (middle.count == 0) return;
    PaintPolygon below = ClipHalfPlane(middle, {1, bottom, true});
    if (below.count) out.push_back(below);
    PaintPolygon above = ClipHalfPlane(middle, {1, top, false});
    if (above.count) out.push_back(above);
}

bool InsideRect(const PaintPolygon& polygon, const Rect& rect) {
    // Testing corners is enough because both shapes are convex. An empty polygon counts as inside.
    for (int i = 0; i < polygon.count; ++i)
        if (!rect.Contains(polygon.v[i].pos)) return false;
    return true;
}

} // namespace engine::gfx
