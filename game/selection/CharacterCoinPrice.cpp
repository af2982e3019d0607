/*
 * Prices a picker cell by its position, rising by a fixed amount per priced step.
 */
#include "game/selection/CharacterCoinPrice.h"

#include "game/core/config/GameConfig.h"

#include <algorithm>

namespace game {

int CharacterCoinPrice(int index, bool canUnlockByAds) {
    const int step = GameConfig::NUM_CHARACTERS_STEP_UNLOCK_BY_COIN;
    if (GameConfig::IS_COIN_SYSTEM_ENABLED <= 0 || !canUnlockByAds || index <= 0 || step <= 0) return 0;
    if (index % step != 0) return 0;
    const long long cap =
        GameConfig::MAX_COIN_TO_UNLOCK_CHARACTER >= 1 ? GameConfig::MAX_COIN_TO_UNLOCK_CHARACTER : 99999999LL;
    // With a step of 5, a base of 100 and an increase of 50, cell 5 costs 100 and cell 10 costs
    // 100 + 50 * 5 / 5 = 150.
    const long long price =
        GameConfig::NUM_COIN_UNLOCK_CHARACTER +
        static_cast<long long>(GameConfig::NUM_COIN_INCREASE_CHARACTER) * (index - step) / step;
    return static_cast<int>(std::clamp(price, 0LL, cap));
}

} // namespace game
