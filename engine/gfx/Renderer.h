#pragma once
// Draws each frame: the render layers below 0, then every camera in depth order with the world's
// drawables sorted by sorting layer, order in layer, depth and creation order, then the other
// render layers on top. In a window run it draws to the window; when a capture is wanted it also
// draws the frame off-screen.

#include "engine/core/Engine.h"
#include "engine/gfx/PerspectivePass.h"

#include <vector>

namespace engine::gfx {

class Camera;
class PerspectiveCamera;
class Drawable;
class Painter;
class RenderTarget;
class SpriteMask;

/// Counts of the last frame drawn.
struct RenderStats {
    int drawables = 0; ///< drawables drawn through at least one camera
    int cameras = 0;
    int drawCalls = 0; ///< SDL_RenderGeometry calls on the last target
    int triangles = 0;
};

/// The frame's drawing (an engine system).
class Renderer : public EngineSystem {
public:
    /// The installed renderer, or null.
    static Renderer* Instance();
    /// Becomes the installed renderer.
    Renderer();
    ~Renderer() override;

    void OnRender() override;
    void OnShutdown() override;
    int Order() const override { return 100; }

    /// Draws the current state of the loaded scenes and the layers on a target.
    void RenderTo(RenderTarget& target);
    /// Counts of the last frame.
    const RenderStats& stats() const { return stats_; }

private:
    void CollectScene();
    void DrawFrame(RenderTarget& target);
    /// The 2D camera's drawables, through its masks.
    void DrawCamera(Painter& painter, Camera& camera, std::vector<bool>& drawn);

    struct Item {
        Drawable* drawable;
        int layer;
        int order;
        float z;
        int objectLayer;
        std::size_t sequence;
    };
    std::vector<Item> items_;
    std::vector<Camera*> cameras_;
    std::vector<PerspectiveCamera*> perspectiveCameras_;
    PerspectivePass perspective_;
    std::vector<SpriteMask*> masks_;
    RenderStats stats_;
};

} // namespace engine::gfx
