#pragma once
// The tile-hop game scene's own parts: its controller and song clock, and the track seen in
// perspective in front of the stage (camera, ball, ground, road, platform, plate, star and ring
// templates, the theme, the generator and the manager); the falling-note receptors are put away.

#include "game/scenes/GameSceneKit.h"

namespace game {

/// The parts of the "TilesHopGame" scene.
const GameSceneKit& TilesHopSceneKit();
/// The same scene with the tile-hop challenge controller ("GameChallengeTilesHop").
const GameSceneKit& TilesHopChallengeSceneKit();

} // namespace game
