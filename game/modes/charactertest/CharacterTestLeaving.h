#pragma once
// The end of a character-test game, the same in both tests: the coins of a win, and the way back to
// the test's song list through an optional ad.

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/GameResultType.h"

#include <string>

namespace game {

class GameController;

/// A win earns the current song's coin bonus for its difficulty, or the test's own bonus when the
/// song has none; anything else earns nothing.
int CharacterTestCoinBonus(GameResultType result);

/// The first steps of leaving: the menu music stops, the loading screen covers the game, the banner
/// hides.
void BeginCharacterTestLeave();
/// After the animation delay, `game` leaves for `listScene` once the ad (if one shows) is closed.
engine::Routine CharacterTestLeaveCor(engine::Ref<GameController> game, std::string listScene);

} // namespace game
