/*
 * Hands the board stored in DataTransaction to the duel's panel, and does nothing when no panel is
 * wired.
 */
#include "game/modes/duel/TwoRallekGameResultController.h"

#include "game/gameplay/DataTransaction.h"
#include "game/modes/duel/TwoRallekGameResult.h"

namespace game {

void TwoRallekGameResultController::PresentResult() {
    if (TwoRallekGameResult* panel = twoRallekGameResult.Get())
        panel->Show(DataTransaction::Instance()->twoRallekGamePlay);
}

} // namespace game
