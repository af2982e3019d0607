#pragma once
// Hands the rewards of collected achievements to the reward system of the scene, which writes
// them to the store at once and shows their popups one by one (or, in a scene without one, grants
// them with no popup).

#include "game/core/records/RewardData.h"

#include <vector>

namespace game {

/// Grants achievement rewards.
class AchievementRewardGrant {
public:
    AchievementRewardGrant() = delete;
    /// Grants every reward of the list in order; an empty list does nothing.
    static void Grant(const std::vector<RewardData>& rewards);
    /// The select prefix of a skin reward ("PARTNER-", "OP-", "NOTE-", ...); null for other kinds.
    static const char* UnlockPrefix(RewardType type);
};

} // namespace game
