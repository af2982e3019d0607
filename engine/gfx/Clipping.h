#pragma once
// Clipping of convex polygons against axis-aligned rectangles, carrying texture coordinates along.
// Masks and UI clip rectangles cut the geometry itself, so that they work the same on every
// SDL renderer and also for rotated sprites.

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace engine::gfx {

/// A corner of drawn geometry: screen position and texture coordinate.
struct PaintVertex {
    Vec2 pos; ///< screen pixels, origin at the bottom-left
    Vec2 uv;  ///< 0..1 across the texture, v from the top
};

/// A convex polygon of a few vertices (no heap).
struct PaintPolygon {
    static constexpr int CAPACITY = 32;    ///< vertices at most
    std::array<PaintVertex, CAPACITY> v{}; ///< the vertices in order
    int count = 0;                         ///< vertices in use
    /// Appends a vertex; false (and nothing added) when full.
    bool Add(const PaintVertex& vertex);
    /// A quad from four corners in order.
    static PaintPolygon Quad(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c,
                             const PaintVertex& d);
    /// Area in square pixels (for checks).
    float Area() const;
};

/// The part of a convex polygon inside the rectangle (possibly empty).
PaintPolygon ClipToRect(const PaintPolygon& polygon, const Rect& rect);
/// The part of a convex polygon outside the rectangle, as up to four convex pieces appended to `out`.
void SubtractRect(const PaintPolygon& polygon, const Rect& rect, std::vector<PaintPolygon>& out);
/// True when the polygon lies inside the rectangle.
bool InsideRect(const PaintPolygon& polygon, const Rect& rect);

} // namespace engine::gfx
