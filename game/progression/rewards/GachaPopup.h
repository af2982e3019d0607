#pragma once
// The draw screen of one gacha: a ring of reward slots, the player's count of the paying item and
// the draw button. A draw is checked first (enough items, rewards to draw, a reward system to
// grant through), then pays, picks the reward and grants it at once; the ring only shows where it
// landed, so closing the popup during the spin loses nothing. The reward popup opens once the
// ring has stopped (or at once when the popup was closed).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/GachaMasterCollection.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// One reward slot of the ring.
class GachaRewardItemUI : public engine::Component {
public:
    ENGINE_COMPONENT(GachaRewardItemUI)
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> numText;
    /// The highlight whose alpha the spin drives.
    engine::Ref<engine::ui::Image> selected;
    engine::Ref<engine::ui::Image> backgroundImg;
    std::string rewardId;

    /// Shows the reward; the count only when it is 1 or more.
    void SetInfo(const std::string& id, const std::string& iconPath, int num);
    /// The background picture (when given) and colour.
    void SetBackground(const std::string& sprite, engine::Color colour);
    /// The highlight's alpha.
    void SetSelectedAlpha(float alpha);
};

/// The popup of one gacha.
class GachaPopup : public engine::Component {
public:
    ENGINE_COMPONENT(GachaPopup)

    std::vector<engine::Ref<GachaRewardItemUI>> listRewardUI;
    engine::Ref<engine::ui::Text> descriptionText, numItemPerRoundText, numPlayerItemText;
    engine::Ref<engine::ui::Image> iconItemInButton, iconItemInfo;
    engine::Ref<engine::GameObject> buttonDrawEffect;
    engine::Ref<engine::ui::Image> buttonDrawImg;
    /// Sound effect of the spin; empty for none.
    std::string drawSoundEff = "gachaDraw";

    GachaMaster gachaMaster;
    bool isInitialized = false;
    bool isSpinning = false;
    float spinTimer = 0;
    float spinStepInterval = 0.02f;
    int currentIndex = 0, targetIndex = 0, roundCount = 0;
    int minRounds = 5;
    int slotCount = 1;

    /// Fills the ring the first time, refreshes the counts and shows the popup.
    void Open(const GachaMaster& gacha);
    /// Slot i shows reward row i modulo the row count.
    void SetupRewards(const GachaMaster& gacha);
    /// The player's item count, the draw button's look and the description.
    void UpdateInfo();
    /// The draw button.
    void DrawGacha();
    /// Hides the popup (kept for reuse); a spin under way is finished at once.
    void Close();
    /// The slot a spin towards the row stops on: a random slot showing that reward, or any slot
    /// when none does.
    int ChooseTargetSlot(const std::string& rewardId) const;

    /// Calls UpdateInfo on every gacha popup that is shown.
    static void UpdateAllShown();

    void Update() override;
    void OnDestroy() override;

private:
    void StartSpin(const std::string& rewardId);
    void StepSpin();
    void SetTrail(int index, float alpha);
    void ShowPendingReward();
    /// The granted reward whose popup waits for the ring to stop.
    bool rewardPending_ = false;
    float afterStopTimer_ = 0;
};

} // namespace game
