#pragma once
// The character-test game scene's own parts: the audio-free song clock, its score line, a health
// bar that never moves and a plain stage whose hero the character under test replaces.

#include "game/scenes/GameSceneKit.h"

namespace game {

/// The stage template of the character-test scene.
inline constexpr const char* CHARACTER_TEST_STAGE = "character-test";

/// The parts of the "GameCharTestSimulator" scene.
const GameSceneKit& CharacterTestSceneKit();

} // namespace game
