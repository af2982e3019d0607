#pragma once
// Named sprites cut from one texture by an XML index: a "TextureAtlas" element (its "imagePath"
// names the image beside the index) holding "SubTexture" elements with "name", "x", "y",
// "width", "height" (pixels from the image's top-left) and, for trimmed frames, "frameX",
// "frameY", "frameWidth", "frameHeight". SubTexture elements are found at any depth.
//
// Indexes come with downloaded characters too, so bad input never fails the whole cut: malformed
// XML keeps the frames read before the fault, a number that does not parse takes its default, and
// a frame that reaches outside the texture is skipped, each logged. Frames that repeat an atlas
// position (held frames: the whole-pixel corner is the key) appear once in the frame list; their
// names still find the frame kept for that position.

#include "engine/gfx/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace engine::gfx {

/// Sprites of an atlas, in document order and by name.
class SpriteAtlas {
public:
    /// Cuts sprites from `texture` as the index says (see above for bad input). Frames keep
    /// `pivot` and `pixelsPerUnit`. Without a texture no frame can be checked against it: all are
    /// kept, and draw nothing.
    static SpriteAtlas Parse(std::string_view xmlText, std::shared_ptr<Texture> texture,
                             Vec2 pivot = {0.5f, 0.5f},
                             float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT);
    /// Reads an index file; the image is `texturePath` when given, else the index's "imagePath"
    /// beside the index file. Paths resolve as TextureCache does.
    static SpriteAtlas Load(const std::string& xmlPath, const std::string& texturePath = {},
                            Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT);

    /// An attribute as a number (a point as decimal separator, whatever the locale), or
    /// `fallback` when it is missing, does not parse or is not finite (logged).
    static float NumberAttribute(const tinyxml2::XMLElement& node, const char* name, float fallback);

    /// The first frame of that name (a repeated position's name finds its kept frame), or null.
    const Sprite* Find(std::string_view name) const;
    /// The first frame of that name, or an empty sprite.
    Sprite Get(std::string_view name) const;
    /// Every frame in document order, each atlas position once (repeated names included).
    const std::vector<Sprite>& sprites() const { return sprites_; }
    /// The image the frames are cut from (may be null when it could not be read).
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The "imagePath" the index names (empty when none).
    const std::string& imagePath() const { return imagePath_; }
    /// Number of frames.
    std::size_t size() const { return sprites_.size(); }
    /// True without frames.
    bool empty() const { return sprites_.empty(); }

private:
    std::shared_ptr<Texture> texture_;
    std::string imagePath_;
    std::vector<Sprite> sprites_;
    /// Names of frames dropped as repeated positions, with the index of the frame kept.
    std::vector<std::pair<std::string, std::size_t>> aliases_;
};

} // namespace engine::gfx
