#pragma once
// The shooting game scene's own parts: its controller, the holder of the gun, and the blinking
// tap line the gun's sight runs along in place of the receptor row.

#include "game/scenes/GameSceneKit.h"

namespace game {

/// The parts of the "ShottingGame" scene.
const GameSceneKit& ShootingSceneKit();
/// The same scene with the shooting challenge controller ("GameChallengeShooting").
const GameSceneKit& ShootingChallengeSceneKit();

} // namespace game
