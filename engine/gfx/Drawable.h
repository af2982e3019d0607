#pragma once
// Base of every component that the world pass draws through a camera (sprites, world text,
// particles). The renderer sorts them by sorting layer, then order in layer, then depth (larger
// z further back), then creation order.

#include "engine/core/Component.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/gfx/SpriteMaskInteraction.h"

#include <string>

namespace engine::gfx {

class DrawContext;

/// A component drawn in the world.
class Drawable : public Component {
public:
    std::string sortingLayerName = SortingLayers::DEFAULT; ///< the sorting layer it draws on
    int sortingOrder = 0;                                  ///< order within the layer, low first
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::NONE;

    /// Draws itself through the context's camera.
    virtual void Draw(DrawContext& context) = 0;
};

} // namespace engine::gfx
