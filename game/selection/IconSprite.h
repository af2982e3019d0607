#pragma once
// The whole texture at a packaged path as a sprite, for icons on pickers and cards.

#include "engine/gfx/Sprite.h"

#include <string>

namespace game {

/// The icon at `path`; an empty sprite for an empty path or a texture that cannot be read.
engine::gfx::Sprite IconSprite(const std::string& path);

} // namespace game
