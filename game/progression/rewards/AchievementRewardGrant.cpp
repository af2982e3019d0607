#include "game/progression/rewards/AchievementRewardGrant.h"

#include "engine/debug/Log.h"
#include "game/core/stores/PlayerDataStore.h"

namespace game {

const char* AchievementRewardGrant::UnlockPrefix(RewardType type) {
    switch (type) {
    case RewardType::UNLOCK_CHARACTER_HERO:
        return "";
    case RewardType::UNLOCK_CHARACTER_PARTNER:
        return "PARTNER-";
    case RewardType::UNLOCK_CHARACTER_OP:
        return "OP-";
    case RewardType::UNLOCK_NOTE:
        return "NOTE-";
    case RewardType::UNLOCK_BACKGROUND:
        return "MAP-";
    case RewardType::UNLOCK_MUSIC_SONG:
        return "SONG-";
    case RewardType::UNLOCK_TOUCH_EFFECT:
        return "toucheffect-";
    case RewardType::UNLOCK_COMBO_TEXT:
        return "combotext-";
    case RewardType::UNLOCK_HEALTH_BAR:
        return "healthbar-";
    default:
        return nullptr;
    }
}

void AchievementRewardGrant::Grant(const std::vector<RewardData>& rewards) {
    for (const RewardData& reward : rewards) {
        if (reward.rewardType == RewardType::GET_COIN) {
            if (reward.num > 0) PlayerDataStore::AddPlayerCoin(reward.num);
            ENGINE_LOG_INFO("achievement reward: {} coins", reward.num);
            continue;
        }
        const char* prefix = UnlockPrefix(reward.rewardType);
        if (prefix && !reward.specialRewardId.empty()) {
            PlayerDataStore::UnlockCharacter(prefix, reward.specialRewardId, 1);
            ENGINE_LOG_INFO("achievement reward: unlocked {}{}", prefix, reward.specialRewardId);
            continue;
        }
        ENGINE_LOG_WARN("achievement reward '{}' of type {} is not granted here", reward.id,
                        static_cast<int>(reward.rewardType));
    }
}

} // namespace game
