#pragma once
// A component that places rectangles during the canvas layout pass: the pass calls it on its
// object before it lays out that object and its children, so it may set the object's own anchors
// (the safe-area panel) or its children's (a grid, the rows of a recycling list).

namespace engine::ui {

/// Takes part in the canvas layout pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Places what this component drives.
    virtual void ApplyLayout() = 0;
};

} // namespace engine::ui
