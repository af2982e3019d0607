/*
 * Cuts an atlas into sprites and shows them one after another from a coroutine that Start
 * launches. Convert does the cutting through the engine's atlas parser, and the attribute helpers
 * are thin wrappers that put a fallback in place of a missing value. Playback runs once and leaves
 * the last frame on the renderer.
 */
#include "game/presentation/characters/QivSpriteConverter.h"

#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/TextureCache.h"
#include "engine/res/Resources.h"

#include <tinyxml2.h>

namespace game {

std::string QivSpriteConverter::GetAttribute(const tinyxml2::XMLElement& node, const char* name,
                                             std::string_view fallback) {
    const char* value = node.Attribute(name);
    // Only an absent attribute yields the fallback; one that is present but empty returns an empty
    // string.
    return value ? std::string(value) : std::string(fallback);
}

bool QivSpriteConverter::HasAttribute(const tinyxml2::XMLElement& node, const char* name) {
    return node.Attribute(name) != nullptr;
}

float QivSpriteConverter::GetFloatAttribute(const tinyxml2::XMLElement& node, const char* name,
                                            float fallback) {
    return engine::gfx::SpriteAtlas::NumberAttribute(node, name, fallback);
}

std::vector<engine::gfx::Sprite>
QivSpriteConverter::Convert(const std::shared_ptr<engine::gfx::Texture>& atlas, std::string_view xmlText) {
    // The game's one atlas cutter, with the feet of a character at the pivot.
    return engine::gfx::SpriteAtlas::Parse(xmlText, atlas, {0.5f, 0.0f}).sprites();
}

void QivSpriteConverter::Start() {
    // The renderer is not among the described data fields, so an object built from a template
    // relies on this lookup.
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::gfx::SpriteRenderer>();
    StartCoroutine(PlayFramesCor());
}

void QivSpriteConverter::describe(engine::res::Fields<QivSpriteConverter>& f) {
    f.Field("texture", &QivSpriteConverter::texture)
        .Field("textAsset", &QivSpriteConverter::textAsset)
        .Field("animTime", &QivSpriteConverter::animTime);
}

void QivSpriteConverter::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<QivSpriteConverter>("QivSpriteConverter");
}

engine::Routine QivSpriteConverter::PlayFramesCor() {
    auto atlas = engine::gfx::TextureCache::Load(texture);
    auto index = engine::res::Resources::Load<engine::res::TextAsset>(textAsset);
    // A missing image or index ends the playback without a message, and the renderer keeps its
    // sprite.
    if (!atlas || !index) co_return;
    const std::vector<engine::gfx::Sprite> frames = Convert(atlas, index->text());
    for (const engine::gfx::Sprite& s : frames) {
        // The reference is resolved again for each frame because the renderer may be destroyed
        // during a wait; the remaining frames then pass without being shown.
        if (auto* r = spriteRenderer.Get()) r->sprite = s;
        co_await engine::Seconds{animTime};
    }
}

} // namespace game
