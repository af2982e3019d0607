#pragma once
// The run-long services every scene can count on: the level controller with the packaged song
// catalogue, and the stored settings applied. The first scene of a run (and the whole-game tests)
// call EnsureRunServices; later calls find everything in place.

namespace game {

class LevelController;

/// Creates the level controller (with the packaged "SongData" catalogue) when it does not exist
/// yet and applies the stored settings once per run. Returns the level controller.
LevelController* EnsureRunServices();

} // namespace game
