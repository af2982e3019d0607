#include "engine/gfx/TextureCache.h"

#include "engine/core/Engine.h"
#include "engine/res/Resources.h"

#include <unordered_map>

namespace engine::gfx {

namespace {
std::unordered_map<std::string, std::shared_ptr<Texture>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
    return cache;
}
} // namespace

std::filesystem::path TextureCache::Resolve(const std::string& path) {
    std::filesystem::path p(path);
    std::error_code ec;
    if (p.is_absolute() || std::filesystem::exists(p, ec)) return p;
    for (const char* root : {OSTREBAY_GENERATED_DIR, OSTREBAY_ASSETS_DIR}) {
        std::filesystem::path candidate = std::filesystem::path(root) / p;
        if (std::filesystem::exists(candidate, ec)) return candidate;
    }
    // A mounted content bundle carries pictures under the same paths as the packaged ones.
    if (auto mounted = res::Resources::FindFile(path, {""})) return *mounted;
    return p;
}

std::shared_ptr<Texture> TextureCache::Load(const std::string& path) {
    std::string key = Resolve(path).lexically_normal().string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // A failed load is cached too, so a missing file is reported once and not read every frame.
    // Headless runs draw only when a frame is captured, so their images decode on first draw.
    auto texture = Engine::Instance().headless() ? Texture::FromFileOnDemand(key) : Texture::FromFile(key);
    cache.emplace(key, texture);
    return texture;
}

void TextureCache::Clear() {
    Cache().clear();
}

std::size_t TextureCache::Count() {
    return Cache().size();
}

} // namespace engine::gfx
