#pragma once
// Grants the rewards of collected achievements: coins and the unlock of a named skin, written to
// the store at once. This is the narrow stand-in for the reward system, which also draws random
// unlocks and queues their popups; only the kinds below are granted here, the rest are logged.

#include "game/progression/rewards/RewardData.h"

#include <vector>

namespace game {

/// Writes the rewards' effects to the player's store.
class AchievementRewardGrant {
public:
    AchievementRewardGrant() = delete;
    /// Grants every reward of the list in order; an empty list does nothing.
    static void Grant(const std::vector<RewardData>& rewards);
    /// The select prefix of a skin reward ("PARTNER-", "OP-", "NOTE-", ...); null for other kinds.
    static const char* UnlockPrefix(RewardType type);
};

} // namespace game
