/*
 * Turns packaged textures into sprites and fits an image's height to its sprite, leaving the width
 * alone.
 */
#include "game/selection/songs/UiUtils.h"

#include "engine/gfx/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::UiUtils {

engine::gfx::Sprite PackagedSprite(const std::string& path) {
    auto texture = engine::gfx::TextureCache::Load(path);
    return texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
}

engine::gfx::Sprite CharacterIcon(const std::string& iconName) {
    return PackagedSprite("sprites/healthbar/" + iconName + ".png");
}

void SetImageHeightByAspect(engine::ui::Image* image) {
    if (!image || !image->sprite.texture) return;
    const float w = image->sprite.rect.width, h = image->sprite.rect.height;
    // A zero width would divide by zero below. A 100 by 50 sprite on a rect 200 wide gets the
    // height 200 * 50 / 100 = 100.
    if (w <= 0 || h <= 0) return;
    if (auto* rect = image->rectTransform())
        rect->SetSizeWithCurrentAnchors(engine::ui::Axis::VERTICAL, rect->rect().width * h / w);
}

} // namespace game::UiUtils
