#pragma once
// The game scenes: one song played, in the scene the mode table names for each mode.

#include "game/core/modes/GameMode.h"
#include "game/scenes/GameSceneKit.h"

namespace game {
/// Registers a game scene builder for every game scene of the mode table with a known controller
/// ("Game" today).
void RegisterGameScene();
/// Builds, into the scene being loaded, the game scene of a mode with a known controller (the
/// challenge scenes play on their style's scene); false when the mode has none.
bool BuildModeGameScene(GameMode mode);
/// Builds, into the scene being loaded, the game scene laid out as `layout`'s with the parts of
/// `kit` (a challenge variant's controller on its mode's scene).
void BuildGameSceneWith(GameMode layout, const GameSceneKit& kit);
} // namespace game
