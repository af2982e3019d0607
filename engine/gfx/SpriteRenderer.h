#pragma once
// Draws a sprite at its object's transform: tinted, flipped about the pivot, and either at the
// sprite's own size or tiled over an area.

#include "engine/gfx/Drawable.h"
#include "engine/gfx/Sprite.h"

namespace engine::gfx {

/// How a sprite renderer fills its area.
enum class SpriteDrawMode { SIMPLE, TILED };

/// A sprite in the world.
class SpriteRenderer : public Drawable {
public:
    ENGINE_COMPONENT(SpriteRenderer)

    Sprite sprite;                ///< what it shows (none draws nothing)
    Color color = Color::White(); ///< multiplies the sprite's colours and alpha
    bool flipX = false;           ///< mirrored left to right about the pivot
    bool flipY = false;           ///< mirrored top to bottom about the pivot
    SpriteDrawMode drawMode = SpriteDrawMode::SIMPLE;
    Vec2 size{1, 1}; ///< area in local units for TILED (placed by the sprite's pivot)

    /// The world rectangle it covers (axis-aligned around rotation); empty without a sprite.
    Rect bounds() const;
    void Draw(DrawContext& context) override;

    /// Tiles drawn at most per renderer; a finer tiling is cut there (logged).
    static constexpr int MAX_TILES = 4096;
};

} // namespace engine::gfx
