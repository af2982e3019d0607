#pragma once
// The part of the screen clear of notches and rounded corners, in screen pixels (origin
// bottom-left). A desktop has no insets: the whole screen until a platform layer or a test sets
// one.

#include "engine/core/Math.h"

namespace engine::ui {

/// The device's safe area.
class DeviceSafeArea {
public:
    /// The safe area in screen pixels: the one set, kept inside the screen, or the whole screen.
    static Rect Get();
    /// Sets the safe area (screen pixels). An area with no size is refused with a warning.
    static void Set(const Rect& pixels);
    /// Back to the whole screen.
    static void Clear();
};

} // namespace engine::ui
