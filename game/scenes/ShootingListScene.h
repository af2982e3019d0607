#pragma once
// The shooting song list "LevelSelectShottingGame": the free-play list with the shooting cards.

namespace game {

/// Registers the scene.
void RegisterShootingListScene();

} // namespace game
