/*
 * Takes the rising-note challenge's wait before leaving from the shared animation delay.
 */
#include "game/modes/challenge/ChallengeGameController.h"

#include "game/core/config/GameConfig.h"

namespace game {

float DTUChallengeGameController::LeaveWait() const {
    return GameConfig::ANIMATION_DELAY;
}

} // namespace game
