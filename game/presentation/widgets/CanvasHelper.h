#pragma once
// Keeps a screen's canvas fitted to the display: a direct child named "SafeArea" is anchored to the
// device's safe area, and listeners hear when the window's size or the phone's orientation
// changes. The first registered helper watches the screen for all of them.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

namespace game {

/// The way a phone is held.
enum class DeviceOrientation { Portrait = 0, PortraitUpsideDown = 1, LandscapeLeft = 2, LandscapeRight = 3 };

/// Safe-area fitting and screen-change events of one canvas.
class CanvasHelper : public engine::Component {
public:
    ENGINE_COMPONENT(CanvasHelper)

    // Shared by every helper; they live for the run.
    static inline engine::Signal<> onOrientationChange;
    static inline engine::Signal<> onResolutionChange;
    static inline std::vector<CanvasHelper*> registeredCanvases;
    static inline bool isScreenStateInitialised = false;
    static inline DeviceOrientation lastOrientation = DeviceOrientation::Portrait;
    static inline engine::Vec2 lastScreenSize{};
    static inline engine::Rect lastSafeArea{};
    /// Where the orientation comes from on a phone; unset on a desktop, which reports size changes
    /// instead.
    static inline std::function<DeviceOrientation()> orientationSource;

    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::RectTransform> safeAreaPanel;

    /// True while the screen is wider than tall (or the phone is held sideways).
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
    static inline bool isLandscape_ = false;
};

} // namespace game
