/*
 * Turns boost flags into factors, where a flag that is off gives 1 and so leaves a product
 * unchanged.
 */
#include "game/gameplay/ScoreMultiplierState.h"

#include "game/core/config/GameConfig.h"

namespace game {

float ScoreMultiplierState::GetBoostScoreMultiplier() {
    // With both flags set the two factors multiply; neither replaces the other.
    return (isSpeedDownBoost ? GameConfig::SPEED_DOWN_MULTIPLIER : 1.0f) *
           (isSpeedUpBoost ? GameConfig::SPEED_UP_MULTIPLIER : 1.0f);
}

float ScoreMultiplierState::GetExtraMultiplier() {
    return isHealthBoost ? GameConfig::HEALTH_BOOST_MULTIPLIER : 1.0f;
}

void ScoreMultiplierState::ResetMultipliers() {
    isHealthBoost = false;
    isSpeedDownBoost = false;
    isSpeedUpBoost = false;
    isGhostTapBoost = false;
    isLuckyStarBoost = false;
}

} // namespace game
