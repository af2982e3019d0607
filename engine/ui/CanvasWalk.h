#pragma once
// The walk through a canvas in hierarchy order that drawing and pointer hits share: it carries
// the clip of the masks and the alpha and raycast switch of the canvas groups down the tree, and
// skips inactive branches.

#include "engine/core/Math.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

/// The state at one object of the walk.
struct UiWalkState {
    std::optional<Rect> clip; ///< screen rectangle of the masks above
    float alpha = 1;          ///< combined canvas-group alpha
    bool blocksRaycasts = true;
};

/// Visits every active object of the canvas, parents before children, children in sibling order.
void WalkCanvas(Canvas& canvas, const std::function<void(GameObject&, const UiWalkState&)>& visit);

} // namespace engine::ui
