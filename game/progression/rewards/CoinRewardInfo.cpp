/*
 * Shows the coins and items won and lets the player raise the coins by watching an ad. SetInfo
 * stores and prints the amount; the boost button opens a confirmation popup, whose yes asks for a
 * rewarded ad, and the ad's success callback adds the extra coins to the store and updates the
 * display. isWaitingForAd blocks a second ad while one is pending, and isBoosted closes the path
 * for good. The base amount is not granted here.
 */
#include "game/progression/rewards/CoinRewardInfo.h"

#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/NumberRunning.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/flow/ToastManager.h"
#include "game/progression/common/InterfaceTexts.h"

#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {
std::string Text(const InterfaceText& text) {
    return TextTranslator::Instance()->GetCurrentLanguageText(text.id, text.english);
}

// The rate comes from the remote configuration: below 1 a watched ad would take coins away.
float BoostRatio() {
    const float ratio = GameConfig::COIN_BOOST_RATIO_BY_ADS;
    // NaN fails the comparison and infinity the second test; either would make the later casts to
    // int undefined. The fallback of 1 gives zero extra coins.
    if (ratio >= 1.0f && std::isfinite(ratio)) return ratio;
    ENGINE_LOG_WARN("coin boost: a rate of {} is below 1; the boost adds nothing", ratio);
    return 1.0f;
}
} // namespace

// The part added on top, rounded down: 25 coins at a rate of 1.5 give 12.5, so 12.
int CoinRewardInfo::ExtraCoins(int coins) {
    return static_cast<int>(std::floor((BoostRatio() - 1.0f) * static_cast<float>(coins)));
}

// The total to display, rounded down: 25 coins at 1.5 give 37, which matches 25 plus the 12 extra.
int CoinRewardInfo::BoostedCoins(int coins) {
    return static_cast<int>(std::floor(BoostRatio() * static_cast<float>(coins)));
}

void CoinRewardInfo::SetInfo(int coins, int multiplier) {
    // After a boost the incoming amount is taken as unboosted and raised first, so 25 at 1.5 is
    // stored and shown as 37.
    if (isBoosted) coins = BoostedCoins(coins);
    coinAmount = coins;
    std::string text = "+" + std::to_string(coins);
    // The multiplier is a label and does not change the amount: 40 coins with 2 show "+40(x2)".
    if (multiplier > 1) text += fmt::format("(x{})", multiplier);
    if (auto* t = coinText.Get()) t->SetText(text);
    if (auto* b = boostCoinButton.Get())
        b->SetActive(!isBoosted && GameConfig::GET_MORE_COIN_BY_ADS_ENABLE > 0);
}

// Slots are filled from the front and the rest hidden: four slots and two items leave the last two
// inactive. Items beyond the last slot are not shown.
void CoinRewardInfo::SetItemRewardInfo(const std::vector<GachaItemData>& items) {
    for (std::size_t i = 0; i < listItemReward.size(); ++i) {
        engine::GameObject* slot = listItemReward[i].Get();
        if (!slot) continue;
        if (i >= items.size()) {
            slot->SetActive(false);
            continue;
        }
        slot->SetActive(true);
        // The icon and label lists may be shorter than the slot list, so each is checked against
        // its own size.
        if (i < listItemRewardIcon.size())
            if (auto* image = listItemRewardIcon[i].Get()) {
                auto texture =
                    items[i].icon.empty() ? nullptr : engine::gfx::TextureCache::Load(items[i].icon);
                // With no icon path or a failed load, the image keeps the sprite it had.
                if (texture) image->sprite = engine::gfx::Sprite::FromTexture(texture);
            }
        if (i < listItemRewardNum.size())
            if (auto* label = listItemRewardNum[i].Get()) label->SetText("x" + std::to_string(items[i].num));
    }
    if (auto* gacha = buttonGacha.Get()) gacha->SetActive(!items.empty());
}

void CoinRewardInfo::OnBoostCoin() {
    if (isBoosted) return;
    CommonPopup* popup = CommonPopup::ins.Get();
    if (!popup) return;
    // The text is translated and known only at run time, so its format cannot be checked at
    // compile time. The number filled in is the extra coins, not the new total.
    const std::string message =
        fmt::format(fmt::runtime(Text(InterfaceTexts::GET_MORE_COINS_MESSAGE)), ExtraCoins(coinAmount));
    engine::Ref<CoinRewardInfo> self(this);
    popup->Show(
        Text(InterfaceTexts::GET_MORE_COINS), message, Text(InterfaceTexts::YES),
        [self] {
            if (self) self->OnBoostYes();
        },
        Text(InterfaceTexts::NO),
        [] {
            if (CommonPopup* p = CommonPopup::ins.Get()) p->Hide();
        },
        true);
}

void CoinRewardInfo::OnBoostYes() {
    // One ad at a time, and never a second boost: the extra coins are granted exactly once.
    if (isBoosted || isWaitingForAd) return;
    // Set before the ad is requested, so a callback that runs at once still finds it set. Each of
    // the three callbacks clears it; if one did not, a later yes would be ignored.
    isWaitingForAd = true;
    engine::Ref<CoinRewardInfo> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            CoinRewardInfo* panel = self.Get();
            if (!panel) return;
            panel->isWaitingForAd = false;
            if (panel->isBoosted) return;
            // Set before the coins are added, so a repeated success callback stops at the test
            // above and grants nothing more.
            panel->isBoosted = true;
            PlayerDataStore::AddPlayerCoin(ExtraCoins(panel->coinAmount));
            PlayerInfoController::Instance()->UpdatePlayerCoin();
            if (auto* b = panel->boostCoinButton.Get()) b->SetActive(false);
            if (auto* t = panel->coinText.Get()) {
                // coinAmount still holds the unboosted amount here, so the counter runs from 25 to
                // 37 in the example of a 1.5 rate.
                const int boosted = BoostedCoins(panel->coinAmount);
                // A counter on the label counts the coins up to the boosted amount.
                if (auto* counter = t->gameObject()->GetComponent<NumberRunning>()) {
                    counter->setPrefix("+");
                    counter->setSuffic("");
                    counter->startRun(panel->coinAmount, boosted, BOOST_COUNT_SECONDS, nullptr);
                } else {
                    t->SetText("+" + std::to_string(boosted));
                }
            }
            if (CommonPopup* p = CommonPopup::ins.Get()) p->Hide();
            AnalyticsHub::Instance().GameEvents().LogDesignEvent("Coin:GetMore:WatchAds");
        },
        [self] {
            if (CoinRewardInfo* panel = self.Get()) panel->isWaitingForAd = false;
            ToastManager::Instance()->showToast(Text(InterfaceTexts::NO_ADS));
        },
        [self] {
            // This outcome just frees the button for another try, without the toast of the
            // callback before it.
            if (CoinRewardInfo* panel = self.Get()) panel->isWaitingForAd = false;
        },
        true);
}

} // namespace game
