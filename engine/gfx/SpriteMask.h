#pragma once
// A rectangular sprite mask. Renderers whose maskInteraction asks for it show only inside (or
// only outside) the union of the active masks. The rectangle follows the object's position and
// scale; rotation does not turn it.

#include "engine/core/Component.h"
#include "engine/gfx/Sprite.h"

namespace engine::gfx {

/// A rectangle that renderers can be kept inside or outside of.
class SpriteMask : public Component {
public:
    ENGINE_COMPONENT(SpriteMask)

    Sprite sprite;          ///< when set, its frame and pivot give the rectangle
    Vec2 size{1, 1};        ///< local units, used without a sprite
    Vec2 pivot{0.5f, 0.5f}; ///< used without a sprite

    /// The masked world rectangle.
    Rect WorldRect() const;
};

} // namespace engine::gfx
