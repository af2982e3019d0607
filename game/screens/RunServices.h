#pragma once
// The run-long services every scene can count on: the remote configuration (fetched from the
// source that OSTREBAY_REMOTE_CONFIG or the service's SetSource names), the level controller with
// the packaged song catalogue, and the stored settings applied. The first scene of a run (and the
// whole-game tests) call EnsureRunServices; later calls find everything in place.

namespace game {

class LevelController;

/// Creates the remote configuration and then the level controller (with the packaged "SongData"
/// catalogue) when they do not exist yet, and applies the stored settings once per run. The
/// configuration comes first, so that the controller starts from the kept remote values and
/// rebuilds its lists when the live ones arrive. Returns the level controller.
LevelController* EnsureRunServices();

} // namespace game
