#pragma once
// The animated check box of the settings switches: an "On" and an "Off" frame animation on two
// pictures, of which only the current state's shows.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class CheckBoxAnimation;

/// A check box of `size` under `parent`, anchored at `anchor` + `offset`, showing `on` at once.
CheckBoxAnimation* BuildCheckBox(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 size,
                                 engine::Vec2 offset, bool on);

} // namespace game
