#pragma once
// The food mode's game scene ("GameFood"): the ordinary game scene with the food controller, its
// song clock and HUD, the row of covered plates, the default dishes and the mode's clips.

#include "game/scenes/GameSceneKit.h"

namespace game {

/// The parts of the "GameFood" scene.
const GameSceneKit& FoodSceneKit();

} // namespace game
