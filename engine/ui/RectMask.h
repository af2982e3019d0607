#pragma once
// Clips everything below it to its rectangle, on screen and for pointers: a part of a child
// outside the mask is neither drawn nor hit. Nested masks clip to their intersection. The mask
// clips to the screen bounds of its rectangle, so a turned mask clips to its bounding box.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

/// A rectangular clip for the children of its object.
class RectMask : public Component {
public:
    ENGINE_COMPONENT(RectMask)

    /// The screen rectangle it clips to.
    Rect ClipRect() const;
};

/// The overlap of two rectangles (zero size when they do not meet).
Rect IntersectRects(const Rect& a, const Rect& b);

} // namespace engine::ui
