#pragma once
// Small picture helpers of the selection screens: a packaged picture as a sprite, and an image
// that keeps its width and takes the height its picture's aspect asks for.

#include "engine/gfx/Sprite.h"

#include <string>

namespace engine::ui {
class Image;
}

namespace game::UiUtils {

/// The whole packaged texture at `path`; an empty sprite when it cannot be loaded.
engine::gfx::Sprite PackagedSprite(const std::string& path);
/// The sprite of a character icon name (the packaged icons live with the health-bar art).
engine::gfx::Sprite CharacterIcon(const std::string& iconName);
/// Keeps the image's width and sets its height from its picture's aspect; nothing without one.
void SetImageHeightByAspect(engine::ui::Image* image);

} // namespace game::UiUtils
