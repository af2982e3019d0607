#include "game/progression/rewards/AchievementRewardGrant.h"

#include "engine/debug/Log.h"
#include "game/progression/rewards/RewardSystem.h"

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
    if (rewards.empty()) return;
    for (const RewardData& reward : rewards) {
        if (reward.rewardType == RewardType::GET_COIN)
            ENGINE_LOG_INFO("achievement reward: {} coins", reward.num);
        else
            ENGINE_LOG_INFO("achievement reward: {} of type {}", reward.id,
                            static_cast<int>(reward.rewardType));
    }
    // Written at once; the scene's reward system shows them one by one once the notification had
    // its 4 s. Without a reward system they are granted all the same, with no popup.
    if (RewardSystem* system = RewardSystem::ins.Get()) {
        system->HandleReceivedRewardsShownLater(rewards, 4.0f);
        return;
    }
    for (const RewardData& reward : rewards) RewardSystem::GrantReward(reward, nullptr);
}

} // namespace game
