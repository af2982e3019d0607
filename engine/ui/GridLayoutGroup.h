#pragma once
// Places the active children of its object in a grid of equal cells: row by row (or column by
// column) from a start corner, with spacing between cells and padding inside the rectangle; the
// block of cells is aligned in the space left over. The number of columns (or rows) is fixed by
// the constraint, or as many as fit.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

/// Space kept free inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0; ///< from each edge inwards
    bool operator==(const RectOffset&) const = default;
};

/// The corner the first cell goes to.
enum class GridCorner { UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT };
/// Whether cells fill rows first or columns first.
enum class GridAxis { HORIZONTAL, VERTICAL };
/// What fixes the grid's shape.
enum class GridConstraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

/// A grid layout of the children.
class GridLayoutGroup : public Component, public ILayoutController {
public:
    ENGINE_COMPONENT(GridLayoutGroup)

    RectOffset padding;                                   ///< kept free inside the rectangle
    Vec2 cellSize{100, 100};                              ///< every child's size
    Vec2 spacing{0, 0};                                   ///< between cells
    GridCorner startCorner = GridCorner::UPPER_LEFT;      ///< where the first cell goes
    GridAxis startAxis = GridAxis::HORIZONTAL;            ///< rows first or columns first
    TextAnchor childAlignment = TextAnchor::UPPER_LEFT;   ///< where the block of cells sits
    GridConstraint constraint = GridConstraint::FLEXIBLE; ///< what fixes the shape
    int constraintCount = 2; ///< columns or rows for the fixed constraints (at least 1)
    /// The rectangle takes the height of its cells and padding (a scroll view's content, whose
    /// rows would otherwise run past the end it scrolls to).
    bool fitHeight = false;

    /// Places the children now (the canvas layout pass also does it every frame).
    void ApplyLayout() override;
};

} // namespace engine::ui
