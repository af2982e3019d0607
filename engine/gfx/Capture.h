#pragma once
// Off-screen frames. Headless runs draw nothing until a capture is asked for; then the frame is
// drawn the same way into an off-screen surface of the screen's logical size and can be saved as
// a PNG or read pixel by pixel. In a window run a capture draws the frame a second time off-screen.

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine::gfx {

class RenderTarget;

/// Frame captures of the run.
class Capture {
public:
    /// Draws the next frame off-screen and writes it to `path` as a PNG.
    static void SaveNextFrame(const std::string& path);
    /// Writes the last frame to `path` when the engine shuts down (the --screenshot option).
    /// Off-screen drawing costs: when the run's last frame number is known (`lastFrame` > 0,
    /// as Time::frameCount() counts), only that frame and any frame after which the engine stops
    /// are drawn; otherwise every frame is.
    static void SaveLastFrameOnShutdown(const std::string& path, std::int64_t lastFrame = 0);
    /// Draws every frame off-screen while on (pixel checks, benchmarks).
    static void SetContinuous(bool on);
    /// True when the coming frame is to be drawn off-screen.
    static bool Wanted();
    /// True when a shutdown capture was asked for and no frame has been drawn for it yet (the run
    /// stopped in the middle of a frame, after its drawing).
    static bool WantsFinalFrame();

    /// True once a frame has been drawn off-screen.
    static bool HasFrame();
    /// The colour of a pixel of the last frame drawn off-screen, screen pixels (origin
    /// bottom-left); clear when there is no frame or the point is outside.
    static Color GetPixel(int x, int y);
    /// The last frame drawn off-screen, or null.
    static const SDL_Surface* LastFrame();
    /// Writes a surface as a PNG (as store::WriteFileAtomic places files); false (logged) on failure.
    static bool SavePng(const SDL_Surface* surface, const std::string& path, std::string* reason = nullptr);
    /// Why the shutdown capture was not written (empty when it was, or none was asked for). Kept
    /// past Shutdown, for the run's exit status.
    static const std::string& ShutdownSaveError();

    /// Renderer only: the off-screen target for the coming frame, sized to the screen.
    static RenderTarget* PrepareTarget(int width, int height);
    /// Renderer only: the frame on the off-screen target is complete.
    static void FrameDrawn();
    /// Renderer only: writes the shutdown capture, then forgets every request and the target.
    static void Shutdown();
};

} // namespace engine::gfx
