#pragma once
// Cuts a character atlas into sprites at run time: the XML index names one frame per "SubTexture"
// element (at any depth) with "name", "x", "y", "width" and "height" in pixels from the atlas's
// top-left. Frames that repeat an atlas position (held frames) appear once. Bad input never fails
// the whole cut: malformed XML keeps the frames read before the fault, a number that does not
// parse takes its default, and a frame that reaches outside the texture is skipped; each is logged.
// It can also play the frames in order on a sprite renderer, once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace game {

/// Atlas frames from an XML index, and their playback.
class QivSpriteConverter : public engine::Component {
public:
    ENGINE_COMPONENT(QivSpriteConverter)

    /// Where the frames are shown.
    engine::Ref<engine::gfx::SpriteRenderer> spriteRenderer;
    /// The atlas image (a texture path).
    std::string texture;
    /// The atlas index (a resource path of its XML text).
    std::string textAsset;
    /// Seconds per frame.
    float animTime = 0.1f;

    /// The sprites cut from `atlas` by the index, in document order; pivot at the bottom centre,
    /// 100 pixels per unit.
    static std::vector<engine::gfx::Sprite> Convert(const std::shared_ptr<engine::gfx::Texture>& atlas,
                                                    std::string_view xmlText);
    /// The attribute's text, or `fallback`.
    static std::string GetAttribute(const tinyxml2::XMLElement& node, const char* name,
                                    std::string_view fallback);
    /// The attribute as a number (a point as decimal separator, whatever the locale), or `fallback`.
    static float GetFloatAttribute(const tinyxml2::XMLElement& node, const char* name, float fallback);
    static bool HasAttribute(const tinyxml2::XMLElement& node, const char* name);

    /// Plays the frames on its first frame.
    void Start() override;

private:
    engine::Routine PlayFramesCor();
};

} // namespace game
