#pragma once
// The second character-test game scene's own parts: the random-stretch song clock, the test's
// score line and still health bar, and the plain backdrop before which the player's character
// stands alone. The stage is the song's own.

#include "game/scenes/GameSceneKit.h"

namespace game {

/// The parts of the "GameCharTestSimulatorV2" scene.
const GameSceneKit& CharacterTestV2SceneKit();

} // namespace game
