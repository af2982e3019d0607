#include "engine/gfx/SpriteAtlas.h"

#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/store/FileIO.h"

#include <charconv>
#include <filesystem>
#include <tinyxml2.h>

namespace engine::gfx {

namespace {
// Locale-independent, so a decimal point always parses as one.
float NumberAttribute(const tinyxml2::XMLElement* e, const char* name, float fallback) {
    const char* text = e->Attribute(name);
    if (!text) return fallback;
    std::string_view s(text);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || s.empty() || end != s.data() + s.size()) {
        ENGINE_LOG_WARN("gfx: atlas attribute {}=\"{}\" is not a number, using {}", name, text, fallback);
        return fallback;
    }
    return value;
}

std::string ImagePathOf(std::string_view xmlText) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xmlText.data(), xmlText.size()) != tinyxml2::XML_SUCCESS) return {};
    const auto* root = doc.RootElement();
    return root && root->Attribute("imagePath") ? root->Attribute("imagePath") : "";
}

void CollectSubTextures(const tinyxml2::XMLElement* e, std::vector<const tinyxml2::XMLElement*>& out) {
    for (; e; e = e->NextSiblingElement()) {
        if (std::string_view(e->Name()) == "SubTexture") out.push_back(e);
        CollectSubTextures(e->FirstChildElement(), out);
    }
}
} // namespace

SpriteAtlas SpriteAtlas::Parse(std::string_view xmlText, std::shared_ptr<Texture> texture, Vec2 pivot,
                               float pixelsPerUnit) {
    SpriteAtlas atlas;
    atlas.texture_ = texture;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xmlText.data(), xmlText.size()) != tinyxml2::XML_SUCCESS) {
        ENGINE_LOG_ERROR("gfx: atlas index is not valid XML: {}", doc.ErrorStr());
        return atlas;
    }
    if (const auto* root = doc.RootElement(); root && root->Attribute("imagePath"))
        atlas.imagePath_ = root->Attribute("imagePath");

    std::vector<const tinyxml2::XMLElement*> frames;
    CollectSubTextures(doc.FirstChildElement(), frames);
    const float textureHeight = texture ? static_cast<float>(texture->height()) : 0.0f;
    for (const auto* e : frames) {
        float x = NumberAttribute(e, "x", 0), y = NumberAttribute(e, "y", 0);
        float w = NumberAttribute(e, "width", 0), h = NumberAttribute(e, "height", 0);
        // The index counts y from the top; sprites count it from the bottom.
        Sprite s = Sprite::Create(texture, Rect{x, textureHeight - y - h, w, h}, pivot, pixelsPerUnit);
        s.name = e->Attribute("name") ? e->Attribute("name") : "";
        if (e->Attribute("frameWidth") && e->Attribute("frameHeight")) {
            float fx = NumberAttribute(e, "frameX", 0), fy = NumberAttribute(e, "frameY", 0);
            float fw = NumberAttribute(e, "frameWidth", 0), fh = NumberAttribute(e, "frameHeight", 0);
            if (fw > 0 && fh > 0) {
                s.untrimmedSize = {fw, fh};
                s.trimOffset = {-fx, fh + fy - h};
            }
        }
        atlas.sprites_.push_back(std::move(s));
    }
    return atlas;
}

SpriteAtlas SpriteAtlas::Load(const std::string& xmlPath, const std::string& texturePath, Vec2 pivot,
                              float pixelsPerUnit) {
    std::filesystem::path indexPath = TextureCache::Resolve(xmlPath);
    auto text = store::ReadTextFile(indexPath);
    if (!text) {
        ENGINE_LOG_ERROR("gfx: cannot read atlas index '{}'", indexPath.string());
        return {};
    }
    std::shared_ptr<Texture> texture;
    if (!texturePath.empty()) {
        texture = TextureCache::Load(texturePath);
    } else {
        // The image path comes from the file, so it may only lead to the index's folder or below.
        std::filesystem::path image = std::filesystem::path(ImagePathOf(*text)).lexically_normal();
        bool escapes =
            image.is_absolute() || image.has_root_name() || (!image.empty() && *image.begin() == "..");
        if (image.empty() || escapes)
            ENGINE_LOG_ERROR("gfx: atlas index '{}' names no usable image ('{}')", indexPath.string(),
                             image.string());
        else
            texture = TextureCache::Load((indexPath.parent_path() / image).string());
    }
    return Parse(*text, texture, pivot, pixelsPerUnit);
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s.name == name) return &s;
    return nullptr;
}

Sprite SpriteAtlas::Get(std::string_view name) const {
    const Sprite* s = Find(name);
    return s ? *s : Sprite{};
}

} // namespace engine::gfx
