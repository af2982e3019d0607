/*
 * Divides the safe area by the screen size to get the anchors and writes only values that differ,
 * so a settled panel marks no layout work.
 */
#include "engine/ui/SafeAreaPanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/DeviceSafeArea.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void SafeAreaPanel::ApplyLayout() {
    RectTransform* rt = RectTransform::Ensure(gameObject());
    const Vec2 screen = Canvas::ScreenSize();
    if (!rt || screen.x <= 0 || screen.y <= 0) return;
    const Rect a = DeviceSafeArea::Get();
    // On a screen 2000 high, a safe area from y 100 with height 1800 gives anchors 0.05 and 0.95.
    const Vec2 min{a.x / screen.x, a.y / screen.y};
    const Vec2 max{(a.x + a.width) / screen.x, (a.y + a.height) / screen.y};
    if (rt->anchorMin() != min || rt->anchorMax() != max) rt->SetAnchors(min, max);
    if (rt->sizeDelta() != Vec2{0, 0}) rt->SetSizeDelta({0, 0});
    if (rt->anchoredPosition() != Vec2{0, 0}) rt->SetAnchoredPosition({0, 0});
}

} // namespace engine::ui
