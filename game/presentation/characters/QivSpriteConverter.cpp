#include "game/presentation/characters/QivSpriteConverter.h"

#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/res/Resources.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <tinyxml2.h>
#include <utility>

namespace game {

namespace {
void CollectSubTextures(const tinyxml2::XMLElement* e, std::vector<const tinyxml2::XMLElement*>& out) {
    for (; e; e = e->NextSiblingElement()) {
        if (std::string_view(e->Name()) == "SubTexture") out.push_back(e);
        CollectSubTextures(e->FirstChildElement(), out);
    }
}

// The frames of a document that did not parse as a whole: each SubTexture element is read on its
// own, in order, up to the first one that does not parse.
void ReadUpToFault(std::string_view text, const std::function<void(const tinyxml2::XMLElement&)>& frame) {
    constexpr std::string_view OPEN = "<SubTexture";
    for (std::size_t at = text.find(OPEN); at != std::string_view::npos; at = text.find(OPEN, at + 1)) {
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) return;
        std::string element(text.substr(at, close - at + 1));
        if (element.size() >= 2 && element[element.size() - 2] != '/')
            element.insert(element.size() - 1, "/");
        tinyxml2::XMLDocument piece;
        if (piece.Parse(element.c_str(), element.size()) != tinyxml2::XML_SUCCESS || !piece.RootElement())
            return;
        frame(*piece.RootElement());
    }
}
} // namespace

std::string QivSpriteConverter::GetAttribute(const tinyxml2::XMLElement& node, const char* name,
                                             std::string_view fallback) {
    const char* value = node.Attribute(name);
    return value ? std::string(value) : std::string(fallback);
}

bool QivSpriteConverter::HasAttribute(const tinyxml2::XMLElement& node, const char* name) {
    return node.Attribute(name) != nullptr;
}

float QivSpriteConverter::GetFloatAttribute(const tinyxml2::XMLElement& node, const char* name,
                                            float fallback) {
    const char* text = node.Attribute(name);
    if (!text) return fallback;
    std::string_view s(text);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        ENGINE_LOG_WARN("atlas: {}=\"{}\" is not a number, using {}", name, text, fallback);
        return fallback;
    }
    return value;
}

std::vector<engine::gfx::Sprite>
QivSpriteConverter::Convert(const std::shared_ptr<engine::gfx::Texture>& atlas, std::string_view xmlText) {
    std::vector<engine::gfx::Sprite> sprites;
    std::set<std::pair<long, long>> seen;
    const float textureWidth = atlas ? static_cast<float>(atlas->width()) : 0.0f;
    const float textureHeight = atlas ? static_cast<float>(atlas->height()) : 0.0f;
    auto frame = [&](const tinyxml2::XMLElement& e) {
        const std::string name = GetAttribute(e, "name", "");
        const float x = GetFloatAttribute(e, "x", 0), y = GetFloatAttribute(e, "y", 0);
        ENGINE_LOG_DEBUG("atlas frame {}", name);
        // Held frames repeat a position; the key is the whole-pixel corner.
        const std::pair<long, long> key{static_cast<long>(x), static_cast<long>(y)};
        if (!seen.insert(key).second) return;
        const float w = GetFloatAttribute(e, "width", 0), h = GetFloatAttribute(e, "height", 0);
        const engine::Rect rect{x, textureHeight - y - h, w, h};
        if (w < 0 || h < 0 || rect.x < 0 || rect.y < 0 || rect.x + w > textureWidth ||
            rect.y + h > textureHeight) {
            ENGINE_LOG_WARN("atlas: frame '{}' ({}, {}, {}, {}) lies outside the {}x{} texture; skipped",
                            name, x, y, w, h, textureWidth, textureHeight);
            return;
        }
        engine::gfx::Sprite s = engine::gfx::Sprite::Create(atlas, rect, {0.5f, 0.0f});
        s.name = name;
        sprites.push_back(std::move(s));
    };
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xmlText.data(), xmlText.size()) != tinyxml2::XML_SUCCESS) {
        ENGINE_LOG_ERROR("atlas: the index is not valid XML ({}); keeping the frames before the fault",
                         doc.ErrorStr());
        ReadUpToFault(xmlText, frame);
        return sprites;
    }
    std::vector<const tinyxml2::XMLElement*> elements;
    CollectSubTextures(doc.FirstChildElement(), elements);
    for (const auto* e : elements) frame(*e);
    return sprites;
}

void QivSpriteConverter::Start() {
    StartCoroutine(PlayFramesCor());
}

engine::Routine QivSpriteConverter::PlayFramesCor() {
    auto atlas = engine::gfx::TextureCache::Load(texture);
    auto index = engine::res::Resources::Load<engine::res::TextAsset>(textAsset);
    if (!atlas || !index) co_return;
    const std::vector<engine::gfx::Sprite> frames = Convert(atlas, index->text());
    for (const engine::gfx::Sprite& s : frames) {
        if (auto* r = spriteRenderer.Get()) r->sprite = s;
        co_await engine::Seconds{animTime};
    }
}

} // namespace game
