#pragma once
// The game's screen: a logical size of 1080x1920 pixels in portrait or 1920x1080 in landscape,
// shown in a resizable SDL window and letterboxed to keep its shape. Headless runs have no
// window but the same logical size, so layout and cameras behave alike in both.

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine::gfx {

class RenderTarget;

/// How the screen is held.
enum class ScreenOrientation { PORTRAIT, LANDSCAPE_LEFT, LANDSCAPE_RIGHT };

/// How the window opens.
struct WindowConfig {
    std::string title = "Ostrebay"; ///< window title
    bool vsync = true;              ///< present in step with the display
    int width = 0;                  ///< window pixels; 0 fits the display
    int height = 0;                 ///< window pixels; 0 fits the display
};

/// Screen point of a point of a window of `windowSize` pixels that shows `logicalSize`
/// letterboxed (bars on two sides, image centred).
Vec2 LetterboxToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 logicalSize);

/// A window size of `size`'s shape that fits inside `bounds` (the display's usable area): `size`
/// itself when it fits, else shrunk keeping its aspect. A size or bounds without area is kept.
Vec2 FitWindowSize(Vec2 size, Vec2 bounds);

/// The run's screen.
class Window {
public:
    /// Logical size of the portrait screen.
    static constexpr int PORTRAIT_WIDTH = 1080;
    static constexpr int PORTRAIT_HEIGHT = 1920;

    /// The run's screen.
    static Window& Instance();

    /// Opens the window; false (logged) when no video device can be had, and the run goes on
    /// without a window.
    bool Open(const WindowConfig& config = {});
    /// Closes the window (the orientation stays).
    void Close();
    /// Closes the window, returns to portrait and drops every listener (engine shutdown).
    void Reset();
    /// True while the window is open.
    bool isOpen() const { return window_ != nullptr; }

    /// Turns the screen; the logical size and the window follow at once.
    void SetOrientation(ScreenOrientation orientation);
    /// How the screen is held now.
    ScreenOrientation orientation() const { return orientation_; }
    /// True for either landscape orientation.
    bool isLandscape() const { return orientation_ != ScreenOrientation::PORTRAIT; }
    /// Logical screen width in pixels.
    int width() const;
    /// Logical screen height in pixels.
    int height() const;
    /// The window's own size in pixels (the logical size without a window).
    Vec2 windowSize() const;
    /// Window pixels (origin top-left, as SDL_GetMouseState reports them) to screen pixels
    /// (origin bottom-left), through the letterbox.
    Vec2 WindowToScreen(Vec2 windowPixel) const;
    /// The screen point of a mouse or finger event; false for other events. SDL has already
    /// mapped such events through the letterbox (mouse in logical pixels, fingers normalised
    /// over the logical screen, both y down); injected events are read the same way.
    bool ScreenPointOf(const SDL_Event& event, Vec2& screen) const;

    /// The SDL window, or null.
    SDL_Window* sdlWindow() const { return window_; }
    /// The window's render target, or null when closed.
    RenderTarget* target() const { return target_.get(); }

    /// Raised with the new logical size when the orientation changes it.
    Signal<int, int> onScreenSizeChange;
    /// Raised with the new orientation.
    Signal<ScreenOrientation> onOrientationChange;

private:
    Window() = default;
    ~Window();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderTarget> target_;
    ScreenOrientation orientation_ = ScreenOrientation::PORTRAIT;
};

} // namespace engine::gfx
