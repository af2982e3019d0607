#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale from pixels to world units.
// Rectangles are in texture pixels with the origin at the texture's bottom-left corner, as every
// Rect of the engine. Trimmed atlas frames keep the size of the untrimmed frame, so that the pivot
// and the drawn position stay where the artist put them.

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

#include <memory>
#include <string>

namespace engine::gfx {

/// A drawable piece of a texture (a value; copies share the texture).
class Sprite {
public:
    /// Pixels per world unit unless a sprite says otherwise.
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    Sprite() = default;
    /// A sprite of `rect` (texture pixels, bottom-left origin); the rect is kept inside the texture.
    static Sprite Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                         float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    /// A sprite of the whole texture.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

    std::shared_ptr<Texture> texture; ///< the image; none makes an empty sprite
    Rect rect;                        ///< pixels of the texture, origin at its bottom-left
    Vec2 pivot{0.5f, 0.5f};           ///< normalised point of the frame at the object's position
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    std::string name;   ///< the atlas frame name, or empty
    Vec2 trimOffset;    ///< pixels from the untrimmed frame's bottom-left to the rect's
    Vec2 untrimmedSize; ///< untrimmed frame size in pixels; zero when not trimmed

    /// True when it has a texture.
    explicit operator bool() const { return texture != nullptr; }
    /// The frame size in pixels (untrimmed when trimmed).
    Vec2 frameSize() const;
    /// The frame size in world units.
    Vec2 size() const;
    /// Same texture, rect and pivot.
    bool operator==(const Sprite& other) const;
};

} // namespace engine::gfx
