#pragma once
// The row of skill buttons the game scene and the character selection show: a grid holding the
// buttons and an inactive button template beside it.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class SkillContainerController;

/// A skill bar under `parent` at `anchor` + `offset`; buttons of `cell` pixels, stacked
/// downwards when `vertical`, else left to right.
SkillContainerController* BuildSkillBar(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 offset,
                                        float cell, bool vertical);

} // namespace game
