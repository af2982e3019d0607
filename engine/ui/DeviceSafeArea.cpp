/*
 * Keeps one optional rectangle for the whole program and fits it to the current screen on each
 * read, so a later change of screen size needs no new call.
 */
#include "engine/ui/DeviceSafeArea.h"

#include "engine/debug/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

#include <optional>

namespace engine::ui {

namespace {
std::optional<Rect> gArea;
} // namespace

Rect DeviceSafeArea::Get() {
    const Vec2 screen = Canvas::ScreenSize();
    const Rect whole{0, 0, screen.x, screen.y};
    if (!gArea) return whole;
    Rect r = IntersectRects(*gArea, whole);
    // An area wholly off the screen leaves nothing after the cut, so the whole screen is used.
    return r.width > 0 && r.height > 0 ? r : whole;
}

void DeviceSafeArea::Set(const Rect& pixels) {
    // Written as negated tests so that a NaN size is refused too.
    if (!(pixels.width > 0) || !(pixels.height > 0)) {
        ENGINE_LOG_WARN("ui: safe area without a size refused ({} x {})", pixels.width, pixels.height);
        return;
    }
    gArea = pixels;
    Canvas::MarkAllLayoutsDirty();
}

void DeviceSafeArea::Clear() {
    gArea.reset();
    Canvas::MarkAllLayoutsDirty();
}

} // namespace engine::ui
