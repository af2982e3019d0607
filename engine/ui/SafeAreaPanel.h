#pragma once
// A panel that keeps its content inside the device's safe area: its anchors follow the safe area
// as fractions of the screen, with no offsets, at every layout pass.

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {

/// Fits its rectangle to the safe area.
class SafeAreaPanel : public Component, public ILayoutController {
public:
    ENGINE_COMPONENT(SafeAreaPanel)

    /// Sets the anchors from the current safe area.
    void ApplyLayout() override;
};

} // namespace engine::ui
