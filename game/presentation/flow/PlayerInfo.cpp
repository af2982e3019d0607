/*
 * Shows the coin balance and trades rewarded ads for coins, up to a daily limit. Balance and ad
 * count live in PlayerDataStore and a counter only displays them, so a change becomes visible once
 * the counters are refreshed. Start registers the counter and resets the day's count before the
 * first refresh. OnAddMoreCoin makes the offer through the scene's popup, and its reward callback
 * updates the store first and the counters after.
 */
#include "game/presentation/flow/PlayerInfo.h"

#include "engine/debug/Log.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/config/GameConfig.h"
#include "game/core/services/GameClock.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/CommonPopup.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <string>

namespace game {
namespace {
std::string Translated(const char* id, const std::string& english) {
    return TextTranslator::Instance()->GetCurrentLanguageText(id, english);
}

/// The local calendar day of a moment, as days since the epoch.
long long LocalDay(GameClock::TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = 12; // noon keeps daylight-saving shifts from moving the day
    local.tm_min = local.tm_sec = 0;
    // -1 lets mktime work out whether daylight saving applies, as the flag of the original hour
    // may not hold at noon.
    local.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&local)) / 86400;
}
} // namespace

// Only an equal day number returns false: after a reset on day 100, day 101 and day 99 both reset
// again, day 100 does not. Storing `now` is what makes the next call on the same day return false.
bool PlayerInfo::DailyReset() {
    const GameClock::TimePoint now = GameClock::GetNow();
    const long long today = LocalDay(now);
    const long long last = LocalDay(PlayerDataStore::GetLastMoreCoinTime());
    // A last reset after today means the clock was set back: the day starts afresh as well.
    if (today - last < 1 && last <= today) return false;
    PlayerDataStore::SetAdsCoinCountToday(0);
    PlayerDataStore::SetLastMoreCoinTime(now);
    return true;
}

void PlayerInfo::Start() {
    // Registered before the switch is checked, so a counter hidden just below is still in the
    // controller's list.
    PlayerInfoController::Instance()->Register(this);
    if (GameConfig::IS_COIN_SYSTEM_ENABLED < 1) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // The reset comes first because UpdateInfo decides from today's ad count whether the button
    // shows.
    DailyReset();
    UpdateInfo();
}

void PlayerInfo::OnDestroy() {
    // A destroyed counter's handle reads empty; the controller drops it on its next pass.
}

void PlayerInfo::UpdateInfo() {
    UpdateCoinInfo();
}

void PlayerInfo::UpdateCoinInfo() {
    if (engine::GameObject* button = getMoreCoinButton.Get())
        button->SetActive(GameConfig::GET_MORE_COIN_BY_ADS_ENABLE >= 1 &&
                          PlayerDataStore::GetAdsCoinCountToday() <
                              GameConfig::MAX_TIMES_GET_MORE_COIN_BY_ADS_PER_DAY);
    if (engine::ui::Text* text = coinText.Get()) {
        text->SetText(std::to_string(PlayerDataStore::GetPlayerCoin()));
        ENGINE_LOG_DEBUG("coins shown: {}", text->text());
    }
}

void PlayerInfo::OnAddMoreCoin() {
    CommonPopup* popup = CommonPopup::ins.Get();
    if (!popup) {
        ENGINE_LOG_WARN("[PlayerInfo] no popup in this scene for the coin offer");
        return;
    }
    const int coins = GameConfig::NUM_COIN_GET_MORE_BY_ADS;
    std::string message =
        Translated("text_3010", "Get free {0} coins more by watch an ads. \n Thank you for support us.");
    // Only the first {0} is filled, 3 being its length; a translation without it is shown as it
    // stands.
    if (const auto at = message.find("{0}"); at != std::string::npos)
        message.replace(at, 3, std::to_string(coins));
    // The popup may be gone by the time a callback runs, so the callbacks hold a Ref and look it
    // up again instead of keeping the raw pointer. `coins` is copied, so the payout equals the
    // number promised in the message.
    engine::Ref<CommonPopup> dialog(popup);
    popup->Show(
        Translated("text_3011", "Get More Coins"), message, Translated("text_3012", "Yes"),
        [dialog, coins] {
            AdsManager::Instance().ShowRewardedAd(
                [dialog, coins] {
                    PlayerDataStore::AddPlayerCoin(coins);
                    // Stored before the counters refresh, so the ad that reaches the limit also
                    // hides the button.
                    PlayerDataStore::SetAdsCoinCountToday(PlayerDataStore::GetAdsCoinCountToday() + 1);
                    PlayerInfoController::Instance()->UpdatePlayerCoin();
                    if (CommonPopup* p = dialog.Get()) p->Hide();
                    AnalyticsHub::Instance().GameEvents().LogDesignEvent("Coin:GetMore:WatchAds");
                },
                [] {
                    // The dialog stays open on this path, so the player can press Yes again.
                    ShowToast(Translated("text_3001",
                                         "No ads or network is not available, please try again later"));
                },
                {}, true);
        },
        Translated("text_3013", "No"),
        [dialog] {
            if (CommonPopup* p = dialog.Get()) p->Hide();
        },
        true);
}

void PlayerInfoController::Register(PlayerInfo* counter) {
    if (!counter) return;
    // With null, Unregister removes just the destroyed counters, so the search below meets live
    // ones.
    Unregister(nullptr);
    for (const auto& c : counters)
        if (c.Get() == counter) return;
    counters.emplace_back(counter);
}

void PlayerInfoController::Unregister(PlayerInfo* counter) {
    counters.erase(
        std::remove_if(counters.begin(), counters.end(),
                       [counter](const engine::Ref<PlayerInfo>& c) { return !c || c.Get() == counter; }),
        counters.end());
}

void PlayerInfoController::UpdatePlayerCoin() {
    // This is one of the passes that OnDestroy leaves the cleanup to.
    Unregister(nullptr);
    for (const auto& c : counters)
        if (PlayerInfo* counter = c.Get()) counter->UpdateCoinInfo();
}

} // namespace game
