#pragma once
// How a renderer reacts to the sprite masks of the scene.

namespace engine::gfx {

/// Whether a renderer ignores the masks, shows only inside them or only outside them.
enum class SpriteMaskInteraction { NONE, VISIBLE_INSIDE_MASK, VISIBLE_OUTSIDE_MASK };

} // namespace engine::gfx
