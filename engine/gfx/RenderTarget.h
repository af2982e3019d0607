#pragma once
// Something to draw on: the window's SDL renderer, or an off-screen surface with SDL's software
// renderer (headless captures). Both have the same logical size in screen pixels, so a frame
// draws the same way on either. Every target has an id unique over the run; textures upload once
// per target and know from the id whether their upload is still alive.

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine::gfx {

/// A render destination with a logical size in screen pixels.
class RenderTarget {
public:
    /// A renderer for the window, letterboxed to the logical size; null (logged) on failure.
    static std::unique_ptr<RenderTarget> ForWindow(SDL_Window* window, int width, int height, bool vsync);
    /// An off-screen surface of the given size; null (logged) on failure.
    static std::unique_ptr<RenderTarget> Offscreen(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// The SDL renderer that draws on it.
    SDL_Renderer* sdl() const { return renderer_; }
    /// Logical width in screen pixels.
    int width() const { return width_; }
    /// Logical height in screen pixels.
    int height() const { return height_; }
    /// Changes the logical size (an off-screen target gets a new surface and a new id).
    bool Resize(int width, int height);
    /// Unique over the run; changes when the SDL renderer is replaced.
    std::uint64_t id() const { return id_; }
    /// True while the target with this id exists.
    static bool IsAlive(std::uint64_t id);
    /// True for an off-screen target.
    bool offscreen() const { return surface_ != nullptr; }
    /// The pixels of an off-screen target (ARGB8888; complete after Flush); null for a window.
    const SDL_Surface* surface() const { return surface_; }
    /// Makes SDL carry out every queued drawing command.
    void Flush();
    /// Shows the frame (window targets).
    void Present();

private:
    RenderTarget() = default;
    void TakeNewId();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; ///< off-screen only
    SDL_Window* window_ = nullptr;   ///< window only
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
};

} // namespace engine::gfx
