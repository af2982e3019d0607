#pragma once
// The panel of the result screens that shows what one game earned: the coins with the
// character's multiplier, and the gacha items collected. It offers once to raise the coins by a
// rewarded ad; the boost is the only thing it credits (the game's own coins and items were
// credited before it showed).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/GachaMasterCollection.h"

#include <vector>

namespace game {

/// The coin reward panel.
class CoinRewardInfo : public engine::Component {
public:
    ENGINE_COMPONENT(CoinRewardInfo)

    engine::Ref<engine::ui::Text> coinText;
    engine::Ref<engine::ui::Text> boostCoinText;
    engine::Ref<engine::GameObject> boostCoinButton;
    /// Item slots, their icons and their count labels, in the same order.
    std::vector<engine::Ref<engine::GameObject>> listItemReward;
    std::vector<engine::Ref<engine::ui::Image>> listItemRewardIcon;
    std::vector<engine::Ref<engine::ui::Text>> listItemRewardNum;
    /// The button that leads to the gacha (optional).
    engine::Ref<engine::GameObject> buttonGacha;

    /// The ad boost was granted; never cleared.
    bool isBoosted = false;
    /// The coins shown, the base of the boost.
    int coinAmount = 0;
    /// The boost's ad is on its way: "Yes" does nothing until it answers.
    bool isWaitingForAd = false;

    /// Shows the coins ("+40", with "(x2)" for a multiplier above 1) and the boost button.
    void SetInfo(int coins, int multiplier);
    /// Fills the item slots; items beyond the slots are not shown.
    void SetItemRewardInfo(const std::vector<GachaItemData>& items);
    /// The boost button: asks whether to watch an ad for the extra coins.
    void OnBoostCoin();
    /// Seconds the boosted coins count up, when the label carries a counter.
    static constexpr float BOOST_COUNT_SECONDS = 0.4f;

    /// The extra coins of the boost for `coins`: floor((rate - 1) x coins).
    static int ExtraCoins(int coins);
    /// The boosted amount for `coins`: floor(rate x coins).
    static int BoostedCoins(int coins);

private:
    void OnBoostYes();
};

} // namespace game
