#pragma once
// The one place that hands geometry to SDL: textured, tinted convex polygons in screen pixels,
// cut by an optional clip rectangle and by the sprite masks, batched per texture into
// SDL_RenderGeometry calls. A painter exists while a frame is drawn on a target.

#include "engine/core/Math.h"
#include "engine/gfx/Clipping.h"
#include "engine/gfx/SpriteMaskInteraction.h"

#include <optional>
#include <vector>

struct SDL_Texture;
struct SDL_Vertex;

namespace engine::gfx {

class RenderTarget;
class Texture;

/// Draws on one render target for the length of a frame.
class Painter {
public:
    /// Starts drawing on the target; it is the current painter until destroyed.
    explicit Painter(RenderTarget& target);
    /// Flushes what is batched and gives back the previous current painter.
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The painter of the frame being drawn, or null outside a frame.
    static Painter* Current();
    /// The target drawn on.
    RenderTarget& target() const { return target_; }

    /// Fills the whole target with a colour.
    void Clear(Color color);
    /// The screen rectangles of the sprite masks that apply from now on.
    void SetMasks(std::vector<Rect> masks);
    /// The current mask rectangles.
    const std::vector<Rect>& masks() const { return masks_; }
    /// Draws a convex polygon (a null texture fills with the colour), kept inside `clip` when
    /// given and inside or outside the masks as `mask` says.
    void DrawPolygon(const Texture* texture, const PaintPolygon& polygon, Color color,
                     const std::optional<Rect>& clip = std::nullopt,
                     SpriteMaskInteraction mask = SpriteMaskInteraction::NONE);
    /// Hands the batched geometry to SDL.
    void Flush();
    /// SDL_RenderGeometry calls made so far.
    int drawCalls() const { return drawCalls_; }
    /// Triangles drawn so far.
    int triangles() const { return triangles_; }

private:
    void Emit(SDL_Texture* native, const PaintPolygon& polygon, Color color);

    RenderTarget& target_;
    Painter* previous_;
    std::vector<Rect> masks_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    int triangles_ = 0;
    bool snapQuads_ = false; ///< the target's renderer is SDL's software one
    Vec2 outputScale_{1, 1}; ///< output pixels per target pixel (a window's logical size)
};

} // namespace engine::gfx
