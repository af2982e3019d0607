#pragma once
// The UI's part of the frame loop, installed by the first canvas of a run. At the input point
// (after the input module's snapshot) it passes the window's keyboard events to the text input and
// routes the pointers against the rectangles as last drawn; just before drawing it lays out what
// changed in the frame (once) and the canvases draw as one render layer.

#include "engine/core/Engine.h"
#include "engine/gfx/RenderLayers.h"

#include <memory>

namespace engine::ui {

/// The UI engine system.
class UiSystem final : public EngineSystem {
public:
    /// The system of this run, added to the engine on first use.
    static std::shared_ptr<UiSystem> Ensure();
    /// The system of this run, or null when none was added.
    static UiSystem* Current();

    /// Registers the canvases' render layer.
    UiSystem();
    void OnInput() override;
    void OnRender() override;
    void OnShutdown() override;
    /// After the input module (-100) in the input phase, before the renderer (100) in drawing.
    int Order() const override { return -50; }

private:
    gfx::RenderLayerId layer_ = 0;
};

} // namespace engine::ui
