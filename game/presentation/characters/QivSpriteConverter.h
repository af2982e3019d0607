#pragma once
// Plays the frames of a character atlas in order on a sprite renderer, once. The frames are cut by
// the engine's atlas reader, the one every character's art goes through (see SpriteAtlas.h for its
// rules on held frames and bad input).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Fields.h"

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

    /// The sprites cut from `atlas` by the index, in document order, each atlas position once;
    /// pivot at the bottom centre, 100 pixels per unit.
    static std::vector<engine::gfx::Sprite> Convert(const std::shared_ptr<engine::gfx::Texture>& atlas,
                                                    std::string_view xmlText);
    /// The attribute's text, or `fallback`.
    static std::string GetAttribute(const tinyxml2::XMLElement& node, const char* name,
                                    std::string_view fallback);
    /// The attribute as a number (a point as decimal separator, whatever the locale), or `fallback`.
    static float GetFloatAttribute(const tinyxml2::XMLElement& node, const char* name, float fallback);
    static bool HasAttribute(const tinyxml2::XMLElement& node, const char* name);

    /// Plays the frames on its first frame (on its own sprite renderer when none is set).
    void Start() override;

    /// The data fields of a stage's flipbook.
    static void describe(engine::res::Fields<QivSpriteConverter>& f);
    /// Registers "QivSpriteConverter" for stage templates.
    static void RegisterComponentType();

private:
    engine::Routine PlayFramesCor();
};

} // namespace game
