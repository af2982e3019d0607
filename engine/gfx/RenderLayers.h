#pragma once
// Screen-space drawing that other modules hook into the frame (the UI, debug overlays, ad
// placeholders). A layer is a callback with an order: layers below 0 draw before the world,
// the others after it, lowest order first. A callback may run more than once per frame (window
// and capture), so it must only draw. A layer that draws through the SDL renderer itself (the
// debug overlay) calls Painter::Current()->Flush() first and takes the renderer from
// Painter::Current()->target().sdl(). Every layer is dropped when the engine shuts down.

#include <cstdint>
#include <functional>
#include <string>

namespace engine::gfx {

/// Names a registered layer.
using RenderLayerId = std::uint64_t;

/// The registered screen-space layers.
class RenderLayers {
public:
    /// Adds a layer; returns its id.
    static RenderLayerId Add(int order, std::function<void()> draw, std::string name = {});
    /// Removes a layer (nothing when unknown); safe while layers are drawn.
    static void Remove(RenderLayerId id);
    /// Number of layers.
    static std::size_t Count();
    /// Renderer only: draws the layers before the world (order < 0) or after it.
    static void Draw(bool beforeWorld);
    /// Removes every layer.
    static void Clear();
};

} // namespace engine::gfx
