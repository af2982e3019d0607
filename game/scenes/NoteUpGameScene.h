#pragma once
// The rising-note game scene's own parts: its controller, the judgement row near the top, the lane
// start points below the screen's bottom edge and the exit line above the top edge.

#include "game/scenes/GameSceneKit.h"

namespace game {

/// The parts of the "GameDownToUp" scene.
const GameSceneKit& NoteUpSceneKit();
/// The same scene with the rising-note challenge controller ("GameChallengeDownToUp").
const GameSceneKit& NoteUpChallengeSceneKit();

} // namespace game
