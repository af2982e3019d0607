/*
 * Reads a mask's clip rectangle from the RectTransform beside it, a default Rect when there is
 * none, and intersects two such rectangles.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

Rect RectMask::ClipRect() const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->GetScreenRect() : Rect{};
}

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Spans 0 to 10 and 20 to 30 give x0 20 and x1 10; the clamp makes that width 0, not -10.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace engine::ui
