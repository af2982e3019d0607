/*
 * Turns an XML index and a texture into a list of named sprites. Load reads the index file, picks
 * the image and hands both to Parse, which runs one frame routine over the SubTexture elements,
 * taken from the parsed document or, when that fails, from start tags cut out of the raw text.
 * Kept frames go into one list; a name whose position is already taken goes into an alias list
 * that holds an index into the first. Find and Get search the frames before the aliases.
 */
#include "engine/gfx/SpriteAtlas.h"

#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/store/FileIO.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <tinyxml2.h>

namespace engine::gfx {

namespace {
// The start tag of the first element of that name, read on its own: what survives of a document
// that does not parse as a whole. False when the tag is cut short or is not XML.
bool ReadStartTag(std::string_view text, std::size_t at, tinyxml2::XMLDocument& piece) {
    // Takes the text up to the next '>' and closes the tag itself, so that an element parses
    // without its children or end tag: a tag ending in x="4"> is read as x="4"/>. One that already
    // ends in "/>" is left as it is.
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return false;
    std::string element(text.substr(at, close - at + 1));
    if (element.size() >= 2 && element[element.size() - 2] != '/') element.insert(element.size() - 1, "/");
    return piece.Parse(element.c_str(), element.size()) == tinyxml2::XML_SUCCESS && piece.RootElement();
}

std::string ImagePathOf(const tinyxml2::XMLElement* root) {
    return root && root->Attribute("imagePath") ? root->Attribute("imagePath") : "";
}

// When the document does not parse, the TextureAtlas start tag is tried alone, so a fault further
// down in the index does not lose the image's name.
std::string ImagePathOf(std::string_view xmlText) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xmlText.data(), xmlText.size()) == tinyxml2::XML_SUCCESS)
        return ImagePathOf(doc.RootElement());
    const std::size_t at = xmlText.find("<TextureAtlas");
    tinyxml2::XMLDocument piece;
    return at != std::string_view::npos && ReadStartTag(xmlText, at, piece) ? ImagePathOf(piece.RootElement())
                                                                            : "";
}

// Goes depth first, an element before its children, which gives document order. The pointers
// belong to the document, so it must outlive the list.
void CollectSubTextures(const tinyxml2::XMLElement* e, std::vector<const tinyxml2::XMLElement*>& out) {
    for (; e; e = e->NextSiblingElement()) {
        if (std::string_view(e->Name()) == "SubTexture") out.push_back(e);
        CollectSubTextures(e->FirstChildElement(), out);
    }
}

// The whole-pixel corner of a frame, held within what the key can carry.
long long PixelKey(float v) {
    // 10.2 and 10.9 both give 10, so corners that differ by a fraction of a pixel can share a key.
    // The clamp comes before the cast because converting a float too large for long long is
    // undefined.
    return static_cast<long long>(std::clamp(std::trunc(v), -1e12f, 1e12f));
}
} // namespace

float SpriteAtlas::NumberAttribute(const tinyxml2::XMLElement& node, const char* name, float fallback) {
    const char* text = node.Attribute(name);
    if (!text) return fallback;
    std::string_view s(text);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so " +12.5 " has to lose its spaces and its plus
    // to be read as 12.5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses trailing text such as "12px", of which from_chars reads just the 12.
    // The isfinite check is needed because from_chars accepts "inf" and "nan" as floats.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        ENGINE_LOG_WARN("gfx: atlas attribute {}=\"{}\" is not a number, using {}", name, text, fallback);
        return fallback;
    }
    return value;
}

SpriteAtlas SpriteAtlas::Parse(std::string_view xmlText, std::shared_ptr<Texture> texture, Vec2 pivot,
                               float pixelsPerUnit) {
    SpriteAtlas atlas;
    atlas.texture_ = texture;
    const float textureWidth = texture ? static_cast<float>(texture->width()) : 0.0f;
    const float textureHeight = texture ? static_cast<float>(texture->height()) : 0.0f;
    // Frame index by whole-pixel corner.
    std::map<std::pair<long long, long long>, std::size_t> seen;
    // The bounds check comes before the position check, so a skipped frame does not claim its
    // corner and a later frame there can still be kept.
    auto frame = [&](const tinyxml2::XMLElement& e) {
        const std::string name = e.Attribute("name") ? e.Attribute("name") : "";
        const float x = NumberAttribute(e, "x", 0), y = NumberAttribute(e, "y", 0);
        // In a texture 256 high, a frame with y = 10 and height = 40 gets a rect.y of 256 - 10 -
        // 40 = 206.
        const float w = NumberAttribute(e, "width", 0), h = NumberAttribute(e, "height", 0);
        // The index counts y from the top; sprites count it from the bottom.
        const Rect rect{x, textureHeight - y - h, w, h};
        // Without a texture there are no limits to test: textureHeight is 0 then, and rect.y comes
        // out as -(y + h).
        if (texture && (w < 0 || h < 0 || rect.x < 0 || rect.y < 0 || rect.x + w > textureWidth ||
                        rect.y + h > textureHeight)) {
            ENGINE_LOG_WARN("gfx: atlas frame '{}' ({}, {}, {}, {}) lies outside the {}x{} texture; skipped",
                            name, x, y, w, h, textureWidth, textureHeight);
            return;
        }
        // Held frames repeat a position: the frame list has it once, the name finds it.
        const auto [at, added] = seen.try_emplace({PixelKey(x), PixelKey(y)}, atlas.sprites_.size());
        // try_emplace leaves an existing entry alone, so a repeat gets the index of the frame
        // already kept, and its own size and trim are dropped even if they differ. For a new
        // corner the stored index is the list's current size, which is right only because the
        // push_back below follows with no exit in between.
        if (!added) {
            atlas.aliases_.emplace_back(name, at->second);
            return;
        }
        Sprite s = Sprite::Create(texture, rect, pivot, pixelsPerUnit);
        s.name = name;
        if (e.Attribute("frameWidth") && e.Attribute("frameHeight")) {
            float fx = NumberAttribute(e, "frameX", 0), fy = NumberAttribute(e, "frameY", 0);
            float fw = NumberAttribute(e, "frameWidth", 0), fh = NumberAttribute(e, "frameHeight", 0);
            // Without a positive frame size the trim fields stay unset and the frame counts as
            // untrimmed.
            if (fw > 0 && fh > 0) {
                s.untrimmedSize = {fw, fh};
                // frameX and frameY are zero or negative for a trimmed frame, and frameY counts
                // from the top. With frameY = -5, frameHeight = 30 and height = 12, there are 5
                // pixels above the rect and 30 - 5 - 12 = 13 below it, which is the offset from
                // the bottom.
                s.trimOffset = {-fx, fh + fy - h};
            }
        }
        atlas.sprites_.push_back(std::move(s));
    };

    tinyxml2::XMLDocument doc;
    if (doc.Parse(xmlText.data(), xmlText.size()) != tinyxml2::XML_SUCCESS) {
        ENGINE_LOG_ERROR("gfx: atlas index is not valid XML ({}); keeping the frames before the fault",
                         doc.ErrorStr());
        atlas.imagePath_ = ImagePathOf(xmlText);
        // Each SubTexture element on its own, in order, up to the first one that does not parse.
        constexpr std::string_view OPEN = "<SubTexture";
        for (std::size_t at = xmlText.find(OPEN); at != std::string_view::npos;
             at = xmlText.find(OPEN, at + 1)) {
            tinyxml2::XMLDocument piece;
            if (!ReadStartTag(xmlText, at, piece)) break;
            // The element lives in piece, which is gone after this turn of the loop; the frame
            // routine copies the name and numbers it keeps.
            frame(*piece.RootElement());
        }
        return atlas;
    }
    atlas.imagePath_ = ImagePathOf(doc.RootElement());
    std::vector<const tinyxml2::XMLElement*> frames;
    CollectSubTextures(doc.FirstChildElement(), frames);
    for (const auto* e : frames) frame(*e);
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
        // Normalising first folds inner ".." parts, so looking at the first part is enough:
        // "a/../b.png" becomes "b.png" and passes, while "a/../../b.png" becomes "../b.png" and is
        // refused. The root name test catches a Windows path such as "C:b.png", which has a drive
        // but is not absolute.
        bool escapes =
            image.is_absolute() || image.has_root_name() || (!image.empty() && *image.begin() == "..");
        if (image.empty() || escapes)
            ENGINE_LOG_ERROR("gfx: atlas index '{}' names no usable image ('{}')", indexPath.string(),
                             image.string());
        else
            texture = TextureCache::Load((indexPath.parent_path() / image).string());
    }
    // Parse runs even when no image was found or loaded, so the names and rects are still there to
    // look up.
    return Parse(*text, texture, pivot, pixelsPerUnit);
}

// A linear search, with kept frames winning over an alias of the same name. The pointer leads into
// the atlas's own list and must not be used after the atlas is gone.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s.name == name) return &s;
    for (const auto& [alias, index] : aliases_)
        if (alias == name) return &sprites_[index];
    return nullptr;
}

// Returns a copy, which stays valid after the atlas is destroyed because it shares ownership of
// the texture.
Sprite SpriteAtlas::Get(std::string_view name) const {
    const Sprite* s = Find(name);
    return s ? *s : Sprite{};
}

} // namespace engine::gfx
