#pragma once
// The song list of the second character test ("LevelSelectCharTestSimulatorV2"): the songs with
// vocals, each opened for the mode by rewarded ads and played on hard.

namespace game {

/// Registers the list scene.
void RegisterCharacterTestV2ListScene();

} // namespace game
