#include "game/presentation/widgets/CanvasHelper.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/DeviceSafeArea.h"

#include <algorithm>

namespace game {

namespace {
const char* OrientationName(DeviceOrientation o) {
    switch (o) {
    case DeviceOrientation::Portrait:
        return "Portrait";
    case DeviceOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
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

engine::Vec2 CanvasHelper::GetSafeAreaSize() {
    for (CanvasHelper* helper : registeredCanvases)
        if (auto* panel = helper->safeAreaPanel.Get()) return {panel->rect().width, panel->rect().height};
    return GetCanvasSize();
}

void CanvasHelper::ResetShared() {
    onOrientationChange.Clear();
    onResolutionChange.Clear();
    registeredCanvases.clear();
    isScreenStateInitialised = false;
    lastOrientation = DeviceOrientation::Portrait;
    lastScreenSize = {};
    lastSafeArea = {};
    orientationSource = nullptr;
    isLandscape_ = false;
}

void CanvasHelper::Awake() {
    if (std::find(registeredCanvases.begin(), registeredCanvases.end(), this) == registeredCanvases.end())
        registeredCanvases.push_back(this);
    canvas = gameObject()->GetComponent<engine::ui::Canvas>();
    rectTransform = engine::ui::RectTransform::Ensure(gameObject());
    engine::Transform* self = gameObject()->transform();
    for (engine::Transform* child : self->children()) {
        if (child->gameObject()->name != "SafeArea") continue;
        safeAreaPanel = engine::ui::RectTransform::Ensure(child->gameObject());
        break;
    }
    if (!isScreenStateInitialised) {
        if (orientationSource) lastOrientation = orientationSource();
        lastScreenSize = engine::ui::Canvas::ScreenSize();
        lastSafeArea = engine::ui::DeviceSafeArea::Get();
        isLandscape_ = lastScreenSize.x > lastScreenSize.y;
        isScreenStateInitialised = true;
        ENGINE_LOG_DEBUG("CanvasHelper :: screenChangeVarsInitialized");
    }
}

void CanvasHelper::Start() {
    ApplySafeArea();
}

void CanvasHelper::Update() {
    if (registeredCanvases.empty() || registeredCanvases.front() != this) return;
    if (!orientationSource) {
        const engine::Vec2 size = engine::ui::Canvas::ScreenSize();
        if (size != lastScreenSize) {
            lastScreenSize = size;
            isLandscape_ = size.x > size.y;
            onResolutionChange.Emit();
        }
    } else {
        const DeviceOrientation now = orientationSource();
        if (now != lastOrientation) {
            ENGINE_LOG_INFO("Orientation changed from {} to {} at {:.2f}", OrientationName(lastOrientation),
                            OrientationName(now), engine::Time::time());
            lastOrientation = now;
            lastScreenSize = engine::ui::Canvas::ScreenSize();
            isLandscape_ =
                now == DeviceOrientation::LandscapeLeft || now == DeviceOrientation::LandscapeRight;
            onOrientationChange.Emit();
        }
    }
    // A desktop's safe area is its window: a resize moves it too.
    const engine::Rect area = engine::ui::DeviceSafeArea::Get();
    if (!SameRect(area, lastSafeArea)) {
        lastSafeArea = area;
        for (CanvasHelper* helper : registeredCanvases) helper->ApplySafeArea();
    }
}

void CanvasHelper::OnDestroy() {
    std::erase(registeredCanvases, this);
}

void CanvasHelper::ApplySafeArea() {
    engine::ui::RectTransform* panel = safeAreaPanel.Get();
    if (!panel) return;
    // The canvas covers the screen in pixels; the safe area is given in the same pixels.
    const engine::Vec2 screen = engine::ui::Canvas::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const engine::Rect a = engine::ui::DeviceSafeArea::Get();
    panel->SetAnchors({a.x / screen.x, a.y / screen.y},
                      {(a.x + a.width) / screen.x, (a.y + a.height) / screen.y});
    panel->SetSizeDelta({0, 0});
    panel->SetAnchoredPosition({0, 0});
}

} // namespace game
