#pragma once
// The ads provider of a desktop run: a full-window "advertisement" panel with a countdown and a
// close button, drawn over everything and taking every touch while it is up. What each request
// ends in is settable (shown, none, skipped, rewarded). With nobody at the window (headless) the
// panel closes itself when its countdown ends, so scripted runs never wait on a click.

#include "engine/core/Ref.h"
#include "engine/services/AdsSdk.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace engine::services {

/// The placeholder ads provider of the run.
class PlaceholderAdsSdk : public AdsSdk {
public:
    /// Seconds the panel counts down before it can be closed.
    static constexpr float DEFAULT_COUNTDOWN_SECONDS = 3.0f;

    /// The provider of the run.
    static PlaceholderAdsSdk& Instance();

    /// What the next requests end in (shown until set).
    AdOutcome outcome = AdOutcome::SHOWN;
    /// Seconds of the countdown (unscaled time, so a paused game still counts).
    float countdownSeconds = DEFAULT_COUNTDOWN_SECONDS;
    /// Whether the panel closes itself at the end of its countdown (it always does headless).
    bool closeByItself = false;

    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    bool IsShowing() const override;
    void ShowInterstitial(std::function<void(bool)> onShown, std::function<void()> onClosed) override;
    void ShowRewarded(std::function<void()> onRewarded, std::function<void()> onFailed,
                      std::function<void()> onSkipped) override;

    /// Closes the panel as its close button does (nothing when none is up).
    void Close();
    /// Ads shown since the start of the run (or the last ResetCounts).
    int shownCount() const { return shownCount_; }
    /// Back to the defaults, closing any panel without callbacks (tests).
    void Reset();

private:
    PlaceholderAdsSdk() = default;
    /// Opens the panel; `onClosed` runs when it goes, with whether the countdown had ended.
    void OpenPanel(bool canCloseAtOnce, std::function<void(bool watched)> onClosed);

    Ref<GameObject> panel_;
    std::function<void(bool)> onPanelClosed_;
    int shownCount_ = 0;
};

} // namespace engine::services
