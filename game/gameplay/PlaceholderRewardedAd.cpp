#include "game/gameplay/PlaceholderRewardedAd.h"

#include "engine/debug/Log.h"
#include "engine/time/Time.h"

#include <cmath>
#include <string>

namespace game {

void PlaceholderRewardedAd::Start() {
    // An ad requested before Start ran must keep its panel.
    if (panel && !showing_) panel->SetActive(false);
}

void PlaceholderRewardedAd::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                           std::function<void()> onSkip) {
    if (showing_) {
        // The refused call gets its own onFail; the running ad's stored callbacks stay untouched.
        if (onFail) onFail();
        return;
    }
    onSuccess_ = std::move(onSuccess);
    onFail_ = std::move(onFail);
    onSkip_ = std::move(onSkip);
    if (scriptedOutcome == Outcome::FAIL) {
        ENGINE_LOG_INFO("ads: no rewarded ad to show");
        auto fail = std::move(onFail_);
        onSuccess_ = onSkip_ = nullptr;
        if (fail) fail();
        return;
    }
    showing_ = true;
    left_ = duration;
    if (panel) panel->SetActive(true);
    ENGINE_LOG_INFO("ads: rewarded ad shown");
}

void PlaceholderRewardedAd::Update() {
    if (!showing_) return;
    // Ads run on real time: slow motion or a pause of the game does not stretch them.
    left_ -= engine::Time::unscaledDeltaTime();
    // Rounded up, so 1.4 seconds left reads 2.
    if (auto* text = txtCountDown.Get())
        text->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left_)))));
    if (left_ <= 0.0f) End();
}

void PlaceholderRewardedAd::End() {
    showing_ = false;
    if (panel) panel->SetActive(false);
    auto success = std::move(onSuccess_);
    auto skip = std::move(onSkip_);
    onFail_ = nullptr;
    if (scriptedOutcome == Outcome::SKIP) {
        ENGINE_LOG_INFO("ads: rewarded ad skipped");
        if (skip) skip();
        return;
    }
    ENGINE_LOG_INFO("ads: reward earned");
    if (success) success();
}

} // namespace game
