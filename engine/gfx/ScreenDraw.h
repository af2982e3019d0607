#pragma once
// Drawing in screen space for the UI and other render layers: screen pixels of the logical
// screen, origin at the bottom-left, y up. Calls outside a frame's drawing (no current painter)
// do nothing. Rotations are in degrees, counter-clockwise, about the pivot (normalised in the
// destination rectangle); a clip rectangle keeps the drawing inside it.

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

#include <optional>

namespace engine::gfx {

class Texture;

/// Mirroring of a drawn image.
struct Flip {
    bool x = false; ///< mirrored left to right
    bool y = false; ///< mirrored top to bottom
};

/// True while a frame is being drawn, so that the calls below take effect.
bool IsDrawing();
/// Draws a sprite's rect stretched over `dest`.
void DrawSprite(const Sprite& sprite, const Rect& dest, float rotation = 0, Color color = Color::White(),
                Flip flip = {}, const std::optional<Rect>& clip = std::nullopt, Vec2 pivot = {0.5f, 0.5f});
/// Draws the `source` pixels of a texture (bottom-left origin) stretched over `dest`.
void DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, float rotation = 0,
                 Color color = Color::White(), Flip flip = {}, const std::optional<Rect>& clip = std::nullopt,
                 Vec2 pivot = {0.5f, 0.5f});
/// Fills a rectangle with a colour.
void DrawRect(const Rect& rect, Color color, const std::optional<Rect>& clip = std::nullopt,
              float rotation = 0, Vec2 pivot = {0.5f, 0.5f});
/// Draws any quad: corners in screen pixels in order, texture coordinates 0..1 with v from the
/// top; a null texture fills with the colour.
void DrawQuad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
              const std::optional<Rect>& clip = std::nullopt);

} // namespace engine::gfx
