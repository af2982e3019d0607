#pragma once
// The one place where a reward becomes a change of the player's state: coins, gacha items and the
// unlock of skins, song music and song backgrounds. Everything a call hands over is written to the
// player's store at once; one popup entry per granted thing is queued, and the reward popup shows
// the entries one at a time, each after the previous one was closed. Closing (or never opening)
// the popup loses nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/records/RewardData.h"

#include <deque>
#include <string>
#include <vector>

namespace game {

class RewardReceivedPopup;

/// One entry of the popup queue.
struct RewardPopupEntry {
    RewardType rewardType = RewardType::GET_COIN;
    /// Picture path (may be empty).
    std::string icon;
    /// For background and music unlocks.
    std::string message;
    /// "x" + count, for coins and items.
    std::string amountText;
    /// For items.
    std::string description;
};

/// Grants rewards and queues their popups.
class RewardSystem : public engine::Component {
public:
    ENGINE_COMPONENT(RewardSystem)

    /// The instance created last.
    static inline engine::Ref<RewardSystem> ins;

    /// The scene's reward popup.
    engine::Ref<RewardReceivedPopup> rewardReceivedPopup;
    /// Entries still to show, in grant order.
    std::deque<RewardPopupEntry> popupQueue;

    /// Clears the queue, grants the reward and shows the first entry.
    void HandleReceivedReward(const RewardData& reward);
    /// Clears the queue, grants each reward in order and shows the first entry.
    void HandleReceivedRewards(const std::vector<RewardData>& rewards);
    /// The same as HandleReceivedReward (for buttons).
    void ClaimReward(const RewardData& reward) { HandleReceivedReward(reward); }
    /// Clears the queue and grants each reward in order at once; the first entry shows after
    /// `seconds` (the achievements' rewards wait for their notification to be read).
    void HandleReceivedRewardsShownLater(const std::vector<RewardData>& rewards, float seconds);
    /// Shows the next queued entry; nothing when the queue is empty.
    void ShowRewardReceivedPopup();

    /// Grants one reward to the store, appending its popup entries to `queue` (may be null).
    /// Used directly only where no reward system is in the scene.
    static void GrantReward(const RewardData& reward, std::deque<RewardPopupEntry>* queue);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAfter(float seconds);
};

} // namespace game
