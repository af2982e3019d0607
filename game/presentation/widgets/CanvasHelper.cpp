/*
 * Watches the window from one component on behalf of all. Awake puts each helper in a shared list,
 * and the first to wake records the starting screen state. Update does its checks only in the
 * helper at the front of the list: it compares size, orientation and safe area with the shared
 * last values, then emits a signal or refits every registered panel. OnDestroy takes a helper out
 * of the list, so the next one in line takes over the watching.
 */
#include "game/presentation/widgets/CanvasHelper.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/DeviceSafeArea.h"
#include "engine/ui/SafeAreaPanel.h"

#include <algorithm>

namespace game {

namespace {
const char* OrientationName(engine::gfx::ScreenOrientation o) {
    switch (o) {
    case engine::gfx::ScreenOrientation::PORTRAIT:
        return "Portrait";
    case engine::gfx::ScreenOrientation::LANDSCAPE_LEFT:
        return "LandscapeLeft";
    case engine::gfx::ScreenOrientation::LANDSCAPE_RIGHT:
        return "LandscapeRight";
    }
    return "Unknown";
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

engine::Vec2 CanvasHelper::GetCanvasSize() {
    for (CanvasHelper* helper : registeredCanvases)
        if (auto* rt = helper->rectTransform.Get()) return {rt->rect().width, rt->rect().height};
    return {};
}

// Helpers without a panel are passed over, so the answer may come from a later canvas than the one
// GetCanvasSize measures.
engine::Vec2 CanvasHelper::GetSafeAreaSize() {
    for (CanvasHelper* helper : registeredCanvases)
        if (auto* panel = helper->safeAreaPanel.Get()) return {panel->rect().width, panel->rect().height};
    return GetCanvasSize();
}

void CanvasHelper::ResetShared() {
    onOrientationChange.Clear();
    onResolutionChange.Clear();
    registeredCanvases.clear();
    // With the flag down, the next helper to wake reads the screen again instead of keeping the
    // reset values below.
    isScreenStateInitialised = false;
    lastOrientation = engine::gfx::ScreenOrientation::PORTRAIT;
    lastScreenSize = {};
    lastSafeArea = {};
    isLandscape_ = false;
}

void CanvasHelper::Awake() {
    // Registering twice would put the same pointer in the list again, and each safe-area change
    // would then refit this panel twice.
    if (std::find(registeredCanvases.begin(), registeredCanvases.end(), this) == registeredCanvases.end())
        registeredCanvases.push_back(this);
    canvas = gameObject()->GetComponent<engine::ui::Canvas>();
    rectTransform = engine::ui::RectTransform::Ensure(gameObject());
    FindSafeAreaPanel();
    if (!isScreenStateInitialised) {
        const engine::gfx::Window& window = engine::gfx::Window::Instance();
        lastOrientation = window.orientation();
        lastScreenSize = window.windowSize();
        lastSafeArea = engine::ui::DeviceSafeArea::Get();
        // A square window, such as 1000 by 1000, counts as not landscape.
        isLandscape_ = lastScreenSize.x > lastScreenSize.y;
        isScreenStateInitialised = true;
        ENGINE_LOG_DEBUG("CanvasHelper :: screenChangeVarsInitialized");
    }
}

void CanvasHelper::FindSafeAreaPanel() {
    engine::Transform* self = gameObject()->transform();
    for (engine::Transform* child : self->children()) {
        if (child->gameObject()->name != "SafeArea") continue;
        safeAreaPanel = engine::ui::RectTransform::Ensure(child->gameObject());
        break;
    }
}

void CanvasHelper::Start() {
    // A screen built in code adds its "SafeArea" panel after the canvas that carries this.
    if (!safeAreaPanel) FindSafeAreaPanel();
    ApplySafeArea();
}

void CanvasHelper::Update() {
    if (registeredCanvases.empty() || registeredCanvases.front() != this) return;
    const engine::gfx::Window& window = engine::gfx::Window::Instance();
    // A desktop window is resized by hand; the screen turns when a landscape mode opens.
    const engine::Vec2 size = window.windowSize();
    if (size != lastScreenSize) {
        ENGINE_LOG_INFO("CanvasHelper :: resolution changed from {}x{} to {}x{}", lastScreenSize.x,
                        lastScreenSize.y, size.x, size.y);
        // The shared values are stored before the signal goes out, so listeners that read them
        // already see the new screen.
        lastScreenSize = size;
        isLandscape_ = size.x > size.y;
        onResolutionChange.Emit();
    }
    const engine::gfx::ScreenOrientation now = window.orientation();
    // Runs after the size check, so when both change in one frame the orientation has the last
    // word on isLandscape_.
    if (now != lastOrientation) {
        ENGINE_LOG_INFO("Orientation changed from {} to {} at {:.2f}", OrientationName(lastOrientation),
                        OrientationName(now), engine::Time::time());
        lastOrientation = now;
        isLandscape_ = now != engine::gfx::ScreenOrientation::PORTRAIT;
        onOrientationChange.Emit();
    }
    // The safe area is given in screen pixels: turning the screen moves it.
    const engine::Rect area = engine::ui::DeviceSafeArea::Get();
    if (!SameRect(area, lastSafeArea)) {
        lastSafeArea = area;
        for (CanvasHelper* helper : registeredCanvases) helper->ApplySafeArea();
    }
}

void CanvasHelper::OnDestroy() {
    // The list holds raw pointers: a destroyed helper left in it would still be called by the
    // loops above.
    std::erase(registeredCanvases, this);
}

void CanvasHelper::ApplySafeArea() {
    engine::ui::RectTransform* panel = safeAreaPanel.Get();
    if (!panel) return;
    // The panel keeps to the safe area from now on, at every layout pass.
    engine::GameObject* object = panel->gameObject();
    // An existing fitter is reused, because this runs again on each safe-area change and would
    // otherwise add another component every time.
    auto* fit = object->GetComponent<engine::ui::SafeAreaPanel>();
    if (!fit) fit = object->AddComponent<engine::ui::SafeAreaPanel>();
    fit->ApplyLayout();
}

} // namespace game
