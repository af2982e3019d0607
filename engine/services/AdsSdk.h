#pragma once
// The ads SDK as the game sees it: ads of each kind are loaded, held and shown, and their events
// arrive the way a mobile ads SDK raises them: in its order (opened, reward, closed) and possibly
// on a thread of its own. Whatever touches game state must go through RunOnMainThread.
// A provider stands behind it; the placeholder one draws house creatives inside the window.

#include <functional>
#include <string>
#include <string_view>

namespace engine::services {

/// What the next ad requests end in; a setting scripts it for tests and runs.
enum class AdOutcome {
    SHOWN,    ///< ads load and are watched to their end (a rewarded ad earns its reward)
    NONE,     ///< no fill: every load fails
    FAILED,   ///< ads load but fail to show
    SKIPPED,  ///< ads show and are closed early (a rewarded ad gives no reward)
    REWARDED, ///< ads show and a rewarded ad earns its reward
};

/// "shown", "none", "failed", "skipped" or "rewarded" (any case); `fallback` for anything else.
AdOutcome ParseAdOutcome(std::string_view text, AdOutcome fallback);
/// The lower-case name of an outcome.
std::string_view AdOutcomeName(AdOutcome outcome);

/// The kinds of ad the SDK serves.
enum class AdKind { BANNER, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, APP_OPEN };
/// "banner", "interstitial", "rewarded", "rewardedInterstitial" or "appOpen".
std::string_view AdKindName(AdKind kind);

/// Events of one shown ad. The SDK may raise them on any thread; each may be empty.
struct AdShowEvents {
    std::function<void()> onOpened;
    std::function<void()> onRewardEarned;
    std::function<void()> onClosed;
    std::function<void(std::string message)> onFailedToShow;
};

/// The SDK-facing interface of an ads provider. Calls are made on the main thread; the callbacks
/// it is given may run on another.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    /// Starts the SDK; `onComplete` when it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// Updates the consent information and shows the consent form when one is required;
    /// `onDone` gets an error message (empty on success).
    virtual void UpdateConsent(std::function<void(std::string error)> onDone) = 0;
    /// The consent recorded allows ad requests.
    virtual bool CanRequestAds() const = 0;

    /// Loads an ad of a kind for an ad unit, replacing the one held; `onLoaded` gets whether it
    /// loaded and the error message when not.
    virtual void Load(AdKind kind, const std::string& unitId,
                      std::function<void(bool loaded, std::string error)> onLoaded) = 0;
    /// An ad of the kind is held and can be shown.
    virtual bool CanShow(AdKind kind) const = 0;
    /// Shows the held full-screen ad of a kind (not the banner); with none held it fails to show.
    virtual void Show(AdKind kind, AdShowEvents events) = 0;
    /// Drops the held ad of a kind.
    virtual void Destroy(AdKind kind) = 0;
    /// An ad covers the screen.
    virtual bool IsShowing() const = 0;

    /// Shows or hides the loaded banner (nothing when none is loaded).
    virtual void SetBannerVisible(bool visible) = 0;
    /// Size of the loaded banner in pixels (0 when none).
    virtual int BannerWidth() const = 0;
    virtual int BannerHeight() const = 0;
    /// Volume of ad audio, 0 to 1.
    virtual void SetVolume(float volume) = 0;

    /// Runs `action` on the main thread during the next frame update; safe from any thread.
    virtual void RunOnMainThread(std::function<void()> action) = 0;
};

} // namespace engine::services
