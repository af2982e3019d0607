#pragma once
// Keeps a screen's canvas fitted to the display: a direct child named "SafeArea" is anchored to the
// device's safe area, and listeners hear when the window is resized or the screen turns (the
// landscape modes turn it). The first registered helper watches the screen for all of them.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace game {

/// Safe-area fitting and screen-change events of one canvas.
class CanvasHelper : public engine::Component {
public:
    ENGINE_COMPONENT(CanvasHelper)

    // Shared by every helper; they live for the run.
    static inline engine::Signal<> onOrientationChange;
    static inline engine::Signal<> onResolutionChange;
    static inline std::vector<CanvasHelper*> registeredCanvases;
    static inline bool isScreenStateInitialised = false;
    static inline engine::gfx::ScreenOrientation lastOrientation = engine::gfx::ScreenOrientation::PORTRAIT;
    /// The window's size in pixels last seen.
    static inline engine::Vec2 lastScreenSize{};
    static inline engine::Rect lastSafeArea{};

    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::RectTransform> safeAreaPanel;

    /// True while the window is wider than tall, or the screen is turned sideways.
    static bool isLandscape() { return isLandscape_; }
    /// The size of the first registered canvas's rectangle; zero without one.
    static engine::Vec2 GetCanvasSize();
    /// The size of the first registered safe-area panel; the canvas size when no canvas has one.
    static engine::Vec2 GetSafeAreaSize();
    /// Forgets every shared value (a new run, a test).
    static void ResetShared();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Anchors the safe-area panel to the device's safe area; nothing without a panel.
    void ApplySafeArea();

private:
    /// Takes the direct child named "SafeArea" as the panel, when there is one.
    void FindSafeAreaPanel();
    static inline bool isLandscape_ = false;
};

} // namespace game
