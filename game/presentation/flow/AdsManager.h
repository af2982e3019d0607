#pragma once
// The game's ads facade: its own rules over the ads SDK, with the fading overlay put over the
// screen while an ad opens. Until the full ads service arrives it has no rules of its own beyond
// the SDK's readiness; the SDK is the placeholder provider unless another is set.

#include "engine/services/AdsSdk.h"

#include <functional>

namespace game {

/// Interstitials and rewarded ads for the game.
class AdsManager {
public:
    /// Seconds the overlay takes to fade in before an ad and out after it.
    static constexpr float OVERLAY_FADE_SECONDS = 0.5f;

    /// The manager of the run.
    static AdsManager& Instance();

    /// The ads facility has finished initialising.
    bool isAdsInitialised = true;

    /// The SDK in use (the placeholder provider unless set).
    engine::services::AdsSdk& Sdk() const;
    /// Puts another SDK in place; null goes back to the placeholder provider.
    void SetSdk(engine::services::AdsSdk* sdk) { sdk_ = sdk; }

    /// Offers an interstitial. When one is ready the overlay covers the screen, the ad shows and
    /// `cb(true)` runs, then `cbClose` when it closes; otherwise `cb(false)` runs at once.
    /// `isMain` marks the main placement. Either callback may be empty.
    void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose);
    /// Shows a rewarded ad: `successCb` when the reward is earned, `failCb` at once when nothing
    /// can show, `skipCb` when it ends without the reward. With `isHideLoading` each outcome also
    /// fades the overlay out.
    void ShowRewardedAd(std::function<void()> successCb, std::function<void()> failCb,
                        std::function<void()> skipCb, bool isHideLoading);
    /// A rewarded interstitial is loaded.
    bool IsRewardedInterstitialAdReady() const;

private:
    AdsManager() = default;
    engine::services::AdsSdk* sdk_ = nullptr;
};

} // namespace game
