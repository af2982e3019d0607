#pragma once
// The tile-hop song list "LevelSelectTilesHop": the free-play list with the tile-hop rows.

namespace game {

/// Registers the scene.
void RegisterTilesHopListScene();

} // namespace game
