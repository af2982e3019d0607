#pragma once
// The duel's result scene "TwoRallekGameResult": the outcome, each player's panel and the replay
// buttons, with a way back to the duel's song list.

namespace game {

/// Registers the scene.
void RegisterDuelResultScene();

} // namespace game
