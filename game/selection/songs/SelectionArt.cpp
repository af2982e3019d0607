/*
 * Turns packaged pictures into sprites through the texture cache, with CharacterIcon building the
 * path, so that "abc" loads sprites/healthbar/abc.png.
 */
#include "game/selection/songs/SelectionArt.h"

#include "engine/gfx/TextureCache.h"

namespace game::SelectionArt {

engine::gfx::Sprite PackagedSprite(const std::string& path) {
    auto texture = engine::gfx::TextureCache::Load(path);
    return texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
}

engine::gfx::Sprite CharacterIcon(const std::string& iconName) {
    return PackagedSprite("sprites/healthbar/" + iconName + ".png");
}

} // namespace game::SelectionArt
