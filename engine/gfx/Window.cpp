/*
 * Shows a logical screen of fixed size, portrait or landscape, in one SDL window with a render
 * target. Open makes the window first and the target from it; Close releases them in the opposite
 * order and also cleans up when the target cannot be made. width() and height() are derived from
 * the stored orientation, so SetOrientation stores the new one before it resizes the target and
 * raises the signals. Pointer positions arrive with y down and leave with y up.
 */
#include "engine/gfx/Window.h"

#include "engine/debug/Log.h"
#include "engine/gfx/RenderTarget.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine::gfx {

Vec2 LetterboxToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 logicalSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return {};
    // The smaller ratio fits the whole logical screen, and the other axis gets the bars. For
    // 1080x1920 in a 1920x1080 window the scale is 0.5625 and offsetX is 656.25, so window point
    // (960, 540) gives (540, 960). Points on the bars are not clamped and come out beyond the
    // logical screen.
    float scale = std::min(windowSize.x / logicalSize.x, windowSize.y / logicalSize.y);
    float offsetX = (windowSize.x - logicalSize.x * scale) * 0.5f;
    float offsetY = (windowSize.y - logicalSize.y * scale) * 0.5f;
    float x = (windowPoint.x - offsetX) / scale;
    float yDown = (windowPoint.y - offsetY) / scale;
    return {x, logicalSize.y - yDown};
}

Vec2 FitWindowSize(Vec2 size, Vec2 bounds) {
    if (size.x <= 0 || size.y <= 0 || bounds.x <= 0 || bounds.y <= 0) return size;
    // The 1.0 in the list stops a small window from being enlarged to fill the bounds.
    const float scale = std::min({1.0f, bounds.x / size.x, bounds.y / size.y});
    // Rounded down: a pixel over the bounds is a pixel off the display.
    return {std::floor(size.x * scale), std::floor(size.y * scale)};
}

Window& Window::Instance() {
    static Window w;
    return w;
}

Window::~Window() {
    Close();
}

int Window::width() const {
    return isLandscape() ? PORTRAIT_HEIGHT : PORTRAIT_WIDTH;
}

int Window::height() const {
    return isLandscape() ? PORTRAIT_WIDTH : PORTRAIT_HEIGHT;
}

bool Window::Open(const WindowConfig& config) {
    // A second call while open keeps the existing window and ignores the new config.
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENGINE_LOG_ERROR("gfx: no video device ({}); running without a window", SDL_GetError());
        return false;
    }
    int w = config.width, h = config.height;
    if (w <= 0 || h <= 0) {
        // Fit nine tenths of the usable desktop height, keeping the screen's shape.
        SDL_Rect usable{0, 0, 1280, 720};
        SDL_GetDisplayUsableBounds(0, &usable);
        // With the 1280x720 default in portrait the height decides: 648 / 1920 = 0.3375, a window
        // of about 364x648. One missing dimension in the config is enough to replace both.
        float scale = std::min(usable.w * 0.9f / width(), usable.h * 0.9f / height());
        scale = std::clamp(scale, 0.1f, 1.0f);
        w = static_cast<int>(width() * scale);
        h = static_cast<int>(height() * scale);
    }
    // SDL reads this hint when a texture is created, so it is set before any target exists; "1"
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        ENGINE_LOG_ERROR("gfx: cannot open the window: {}", SDL_GetError());
        // Close quits the video subsystem only when there is a window, so this path has to balance
        // the SDL_InitSubSystem call itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    target_ = RenderTarget::ForWindow(window_, width(), height(), config.vsync);
    if (!target_) {
        Close();
        return false;
    }
    ENGINE_LOG_INFO("gfx: window {}x{} showing {}x{}", w, h, width(), height());
    return true;
}

void Window::Close() {
    // The target was made for this window, so it goes before the window is destroyed.
    target_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::Reset() {
    Close();
    orientation_ = ScreenOrientation::PORTRAIT;
    onScreenSizeChange.Clear();
    onOrientationChange.Clear();
}

void Window::SetOrientation(ScreenOrientation orientation) {
    if (orientation == orientation_) return;
    // Compared before orientation_ is overwritten. Going from one landscape side to the other
    // changes no size, so only onOrientationChange is raised.
    bool sizeChanges = isLandscape() != (orientation != ScreenOrientation::PORTRAIT);
    orientation_ = orientation;
    if (sizeChanges) {
        if (window_) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // A portrait window sized to a tall display is too wide for it once turned; the turned
            // window shrinks onto the display rather than hang off its edge.
            SDL_Rect usable{0, 0, 0, 0};
            // SDL returns a negative index on failure; the first display is used then.
            const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
            const bool known = SDL_GetDisplayUsableBounds(display, &usable) == 0;
            // Width and height trade places: a 900x1600 window becomes 1600x900, and on a usable
            // area of 1200x1600 it shrinks by 0.75 to 1200x675.
            const Vec2 turned{static_cast<float>(h), static_cast<float>(w)};
            const Vec2 fitted =
                known ? FitWindowSize(turned, {static_cast<float>(usable.w), static_cast<float>(usable.h)})
                      : turned;
            SDL_SetWindowSize(window_, static_cast<int>(fitted.x), static_cast<int>(fitted.y));
            if (fitted.x != turned.x || fitted.y != turned.y)
                SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                      SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        }
        // Resized before the signals, so a listener that uses the target finds it at the new size.
        if (target_) target_->Resize(width(), height());
        onScreenSizeChange.Emit(width(), height());
    }
    onOrientationChange.Emit(orientation);
}

bool Window::ScreenPointOf(const SDL_Event& e, Vec2& screen) const {
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    switch (e.type) {
    case SDL_MOUSEMOTION:
        screen = {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)};
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        screen = {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)};
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        // Finger coordinates run from 0 to 1, so (0.25, 0.25) in portrait gives (270, 1440).
        screen = {e.tfinger.x * w, (1.0f - e.tfinger.y) * h};
        return true;
    default:
        return false;
    }
}

Vec2 Window::windowSize() const {
    int w = width(), h = height();
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::WindowToScreen(Vec2 windowPixel) const {
    int w = width(), h = height();
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return LetterboxToScreen(windowPixel, {static_cast<float>(w), static_cast<float>(h)},
                             {static_cast<float>(width()), static_cast<float>(height())});
}

} // namespace engine::gfx
