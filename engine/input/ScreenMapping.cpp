/*
 * Checks the mapping and converts window points to screen points.
 */
#include "engine/input/ScreenMapping.h"

namespace engine::input {

bool ScreenMapping::IsValid() const {
    return logicalSize.x > 0 && logicalSize.y > 0 && windowSize.x > 0 && windowSize.y > 0 &&
           viewportSize.x > 0 && viewportSize.y > 0;
}

// Points outside the viewport are not clamped: left of its origin, x comes out negative. Sizes
// must be positive.
Vec2 ScreenMapping::WindowToScreen(Vec2 p) const {
    const float x = (p.x - viewportOrigin.x) * logicalSize.x / viewportSize.x;
    const float yDown = (p.y - viewportOrigin.y) * logicalSize.y / viewportSize.y;
    return {x, logicalSize.y - yDown};
}

} // namespace engine::input
