#pragma once
// The duel game scene's own parts: its controller, the score bar in place of the health bar, and
// the top half (a second receptor row, lane start points, note container, exit line and the mask
// that keeps each half's notes on their own half), the mirror of the bottom half about the centre.

#include "game/scenes/GameSceneKit.h"

namespace game {

/// The parts of the "GameTwoRallek" scene.
const GameSceneKit& DuelSceneKit();

} // namespace game
