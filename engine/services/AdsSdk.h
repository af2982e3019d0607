#pragma once
// The ads SDK as the game sees it: interstitials and rewarded ads, answered through callbacks in
// the order a mobile ads SDK gives them (shown, reward, closed), always on the main thread.
// A provider stands behind it; the placeholder one draws a house panel inside the window.

#include <functional>
#include <string_view>

namespace engine::services {

/// What the next ad request ends in; a setting scripts it for tests and runs.
enum class AdOutcome {
    SHOWN,    ///< an ad shows and is watched to its end
    NONE,     ///< no ad is available: the request fails at once
    SKIPPED,  ///< an ad shows and is closed early (a rewarded ad gives no reward)
    REWARDED, ///< an ad shows and earns its reward
};

/// "shown", "none", "skipped" or "rewarded" (any case); `fallback` for anything else.
AdOutcome ParseAdOutcome(std::string_view text, AdOutcome fallback);
/// The lower-case name of an outcome.
std::string_view AdOutcomeName(AdOutcome outcome);

/// The SDK-facing interface of an ads provider.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    /// True when an interstitial could be shown now.
    virtual bool IsInterstitialReady() const = 0;
    /// True when a rewarded ad could be shown now.
    virtual bool IsRewardedReady() const = 0;
    /// True while an ad covers the screen.
    virtual bool IsShowing() const = 0;

    /// Shows an interstitial. `onShown(false)` at once when none can show; otherwise
    /// `onShown(true)` as it appears and `onClosed` when it goes. Either callback may be empty.
    virtual void ShowInterstitial(std::function<void(bool)> onShown, std::function<void()> onClosed) = 0;
    /// Shows a rewarded ad. `onFailed` at once when none can show; otherwise, when it closes,
    /// `onRewarded` when the reward was earned or `onSkipped` when it was not. Any may be empty.
    virtual void ShowRewarded(std::function<void()> onRewarded, std::function<void()> onFailed,
                              std::function<void()> onSkipped) = 0;
};

} // namespace engine::services
