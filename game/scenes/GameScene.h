#pragma once
// The game scenes: one song played, in the scene the mode table names for each mode.

namespace game {
/// Registers a game scene builder for every game scene of the mode table with a known controller
/// ("Game" today).
void RegisterGameScene();
} // namespace game
