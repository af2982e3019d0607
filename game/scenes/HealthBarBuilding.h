#pragma once
// The health bar built in code, in a given look: the player's colour under the opponent's, which
// fills from the left with the share of health that is missing; the icons ride a slider at the
// meeting point. The game scene's own bar and the health-bar skins are this bar in other colours.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/gameplay/HealthBar.h"

namespace game {

struct HealthBarLook {
    engine::Color frame{1, 1, 1, 1}, player, opponent;
    float thickness = 22;
    /// How far the frame reaches past the bar, in all (both sides together).
    float framePadding = 12;
};

/// The look of the game scene's own bar (the default health-bar skin).
HealthBarLook DefaultHealthBarLook();

/// A health bar at the bottom of `parent`; `addBar` puts a mode's own kind of bar on its object
/// (a plain HealthBar without it).
HealthBar* BuildHealthBarObject(engine::Transform* parent, const HealthBarLook& look,
                                HealthBar* (*addBar)(engine::GameObject&) = nullptr);

} // namespace game
