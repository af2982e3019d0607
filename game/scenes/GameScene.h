#pragma once
// The "Game" scene: one song played in portrait.

namespace game {
/// Registers the "Game" scene builder.
void RegisterGameScene();
} // namespace game
