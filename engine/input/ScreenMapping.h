#pragma once
// How window pixels map to the logical screen that input reports in. The logical screen is
// drawn into a viewport of the window (letterboxed when the aspect ratios differ); a point of the
// window becomes logical pixels with the origin at the bottom left. When the renderer already
// reports events in logical units (a renderer logical size), the window module leaves the window
// and viewport equal to the logical size, and the mapping only turns y up.

#include "engine/core/Math.h"

namespace engine::input {

/// Window-to-screen mapping for input.
struct ScreenMapping {
    Vec2 logicalSize{1080, 1920};  ///< the screen game code sees
    Vec2 windowSize{1080, 1920};   ///< window in pixels (finger events are fractions of it)
    Vec2 viewportOrigin{0, 0};     ///< top-left corner of the drawn screen, window pixels
    Vec2 viewportSize{1080, 1920}; ///< size of the drawn screen, window pixels

    /// True when every size is positive.
    bool IsValid() const;
    /// A window pixel (top-left origin, y down) as a logical screen point (bottom-left, y up).
    Vec2 WindowToScreen(Vec2 windowPixel) const;
};

} // namespace engine::input
