#pragma once
// What the canvas hands each graphic it draws: the clip of the masks above it, the alpha of the
// canvas groups above it and the canvas scale.

#include "engine/core/Math.h"

#include <optional>

namespace engine::ui {

/// The drawing state at one object of a canvas.
struct UiDrawContext {
    std::optional<Rect> clip; ///< screen rectangle of the masks above, when any
    float alpha = 1;          ///< combined canvas-group alpha
    float scaleFactor = 1;    ///< screen pixels per canvas unit
};

} // namespace engine::ui
