#pragma once
// The row of boost buttons offered before a song: each unlocks its one-game boost with a
// rewarded ad and shows a mark while the boost is taken.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

/// The five boost buttons side by side under `parent`, centred at `anchor` + `offset`.
void BuildBoostRow(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 offset);

} // namespace game
