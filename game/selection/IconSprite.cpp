/*
 * Turns a texture path into a sprite, giving an empty sprite without touching the cache when the
 * path is empty.
 */
#include "game/selection/IconSprite.h"

#include "engine/gfx/TextureCache.h"

namespace game {

engine::gfx::Sprite IconSprite(const std::string& path) {
    if (path.empty()) return {};
    auto texture = engine::gfx::TextureCache::Load(path);
    return texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
}

} // namespace game
