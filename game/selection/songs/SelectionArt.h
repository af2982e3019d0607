#pragma once
// Pictures of the selection screens: a packaged picture as a sprite, a character's icon by name.
// (An image sized by its picture's aspect is game::UiUtils::SetImageHeightByAspect.)

#include "engine/gfx/Sprite.h"

#include <string>

namespace game::SelectionArt {

/// The whole packaged texture at `path`; an empty sprite when it cannot be loaded.
engine::gfx::Sprite PackagedSprite(const std::string& path);
/// The sprite of a character icon name (the packaged icons live with the health-bar art).
engine::gfx::Sprite CharacterIcon(const std::string& iconName);

} // namespace game::SelectionArt
