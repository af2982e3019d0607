/*
 * Builds sprites whose rect fits their texture and whose scale is positive, and derives their size
 * in world units. FromTexture supplies a rect over the whole texture and leaves the checks to
 * Create.
 */
#include "engine/gfx/Sprite.h"

#include "engine/debug/Log.h"

#include <algorithm>

namespace engine::gfx {

Sprite Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    Sprite s;
    if (texture) {
        float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        Rect clamped;
        clamped.x = std::clamp(rect.x, 0.0f, w);
        clamped.y = std::clamp(rect.y, 0.0f, h);
        // The width is limited by what remains right of the clamped x: in a texture 64 wide, x 50
        // and width 30 leave 14.
        clamped.width = std::clamp(rect.width, 0.0f, w - clamped.x);
        clamped.height = std::clamp(rect.height, 0.0f, h - clamped.y);
        if (!(clamped == rect))
            ENGINE_LOG_WARN("gfx: sprite rect ({}, {}, {}, {}) lies outside '{}' ({}x{}); cut to fit", rect.x,
                            rect.y, rect.width, rect.height, texture->name(), texture->width(),
                            texture->height());
        rect = clamped;
    }
    // Moved only now, because the checks and the warning above still read the texture.
    s.texture = std::move(texture);
    s.rect = rect;
    s.pivot = pivot;
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(pixelsPerUnit > 0)) {
        ENGINE_LOG_WARN("gfx: pixels per unit {} refused, using {}", pixelsPerUnit, DEFAULT_PIXELS_PER_UNIT);
        pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    }
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    Rect r;
    // A null texture leaves the rect at its default.
    if (texture) r = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), r, pivot, pixelsPerUnit);
}

Vec2 Sprite::frameSize() const {
    if (untrimmedSize.x > 0 && untrimmedSize.y > 0) return untrimmedSize;
    return {rect.width, rect.height};
}

Vec2 Sprite::size() const {
    // Checked again to protect the division in sprites that did not come from Create. A 200 by 100
    // frame at 100 pixels per unit measures 2 by 1.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT;
    return frameSize() / ppu;
}

bool Sprite::operator==(const Sprite& other) const {
    // Textures compare by identity, not by pixels; the scale and the untrimmed size do not take
    // part.
    return texture == other.texture && rect == other.rect && pivot == other.pivot;
}

} // namespace engine::gfx
