#include "engine/gfx/SpriteMask.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

Rect SpriteMask::WorldRect() const {
    Vec2 area = sprite ? sprite.size() : size;
    Vec2 p = sprite ? sprite.pivot : pivot;
    Vec3 pos = transform()->position();
    Vec3 scale = transform()->lossyScale();
    float w = area.x * scale.x, h = area.y * scale.y;
    float x0 = pos.x - p.x * w, y0 = pos.y - p.y * h;
    // A negative scale mirrors the rectangle; keep it with a positive size.
    return {std::min(x0, x0 + w), std::min(y0, y0 + h), std::fabs(w), std::fabs(h)};
}

} // namespace engine::gfx
