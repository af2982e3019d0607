/*
 * Resolves textual sprite keys: the part before the first '#' is checked as a path, then either
 * loaded as a whole image or used to find an atlas, in which the rest of the key names a frame.
 */
#include "engine/anim/SpriteKeys.h"

#include "engine/debug/Log.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/TextureCache.h"

#include <filesystem>
#include <map>
#include <memory>

namespace engine::anim {
namespace {
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole components are compared, so "a/../b" is refused although it stays inside, while "a..b"
    // passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
} // namespace

SpriteResolver MakeResourceSpriteResolver() {
    // Copies of the returned function share this map through the pointer. It has no lock, so they
    // must not run on several threads at once.
    auto atlases = std::make_shared<std::map<std::string, gfx::SpriteAtlas>>();
    return [atlases](const std::string& key) -> gfx::Sprite {
        const auto hash = key.find('#');
        const std::string path = key.substr(0, hash);
        if (!IsSafeRelativePath(path)) {
            ENGINE_LOG_WARN("sprite key '{}' refused: not a relative resource path", key);
            return {};
        }
        if (hash == std::string::npos) {
            auto texture = gfx::TextureCache::Load(path);
            return texture ? gfx::Sprite::FromTexture(std::move(texture)) : gfx::Sprite{};
        }
        auto it = atlases->find(path);
        // Whatever Load returns is kept, so later keys with this path do not read the index again.
        if (it == atlases->end()) it = atlases->emplace(path, gfx::SpriteAtlas::Load(path)).first;
        const gfx::Sprite* sprite = it->second.Find(key.substr(hash + 1));
        if (!sprite) {
            ENGINE_LOG_WARN("sprite key '{}': the atlas has no such frame", key);
            return {};
        }
        return *sprite;
    };
}

} // namespace engine::anim
