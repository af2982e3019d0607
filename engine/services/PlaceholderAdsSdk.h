#pragma once
// The ads provider of a desktop run: generated house creatives drawn over everything. An
// interstitial or app-open ad is a full-window panel with a countdown and a close button, a
// rewarded ad a clip with a progress bar, the banner a strip along the bottom edge. What each
// request ends in is settable (loaded, no fill, fails to show, skipped, rewarded). As a mobile SDK
// does, it raises its load results and ad events on a thread of its own; those threads are
// joined at the start of the next frame, so a headless run stays deterministic. With nobody at
// the window (headless) a panel closes itself when its countdown ends.

#include "engine/core/Ref.h"
#include "engine/services/AdsSdk.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {
class GameObject;
}

namespace engine::services {

/// The placeholder ads provider of the run.
class PlaceholderAdsSdk : public AdsSdk {
public:
    /// Seconds the panel counts down before it can be closed.
    static constexpr float DEFAULT_COUNTDOWN_SECONDS = 3.0f;
    /// Size of the banner strip in pixels (a full-width strip on a 720-wide window).
    static constexpr int BANNER_WIDTH = 720;
    static constexpr int BANNER_HEIGHT = 112;

    /// The provider of the run.
    static PlaceholderAdsSdk& Instance();
    ~PlaceholderAdsSdk() override;

    /// What the next requests end in (shown until set).
    AdOutcome outcome = AdOutcome::SHOWN;
    /// The consent the player gives when asked (granted until set).
    bool consentGranted = true;
    /// Seconds of the countdown (unscaled time, so a paused game still counts).
    float countdownSeconds = DEFAULT_COUNTDOWN_SECONDS;
    /// Whether the panel closes itself at the end of its countdown (it always does headless).
    bool closeByItself = false;

    void Initialize(std::function<void()> onComplete) override;
    void UpdateConsent(std::function<void(std::string)> onDone) override;
    bool CanRequestAds() const override;
    void Load(AdKind kind, const std::string& unitId,
              std::function<void(bool, std::string)> onLoaded) override;
    bool CanShow(AdKind kind) const override;
    void Show(AdKind kind, AdShowEvents events) override;
    void Destroy(AdKind kind) override;
    bool IsShowing() const override;
    void SetBannerVisible(bool visible) override;
    int BannerWidth() const override;
    int BannerHeight() const override;
    void SetVolume(float volume) override;
    void RunOnMainThread(std::function<void()> action) override;

    /// Closes the panel as its close button does (nothing when none is up).
    void Close();
    /// Full-screen ads shown since the start of the run (or the last Reset).
    int shownCount() const { return shownCount_; }
    /// Loads asked for since the start of the run (or the last Reset).
    int loadCount() const { return loadCount_; }
    /// The banner strip is on screen.
    bool IsBannerVisible() const;
    /// Last volume set.
    float volume() const { return volume_; }
    /// Runs `event` on the provider's event thread, after every event raised before it.
    void Raise(std::function<void()> event);
    /// Waits for every event raised so far (the start of each frame does this).
    void JoinEvents();
    /// Back to the defaults, closing any panel and dropping held ads without events (tests).
    void Reset();

private:
    PlaceholderAdsSdk() = default;
    void OpenPanel(AdKind kind, AdShowEvents events);
    void EnsureFrameHook();

    std::array<bool, 5> held_{};
    Ref<GameObject> panel_;
    Ref<GameObject> banner_;
    bool bannerWanted_ = false;
    AdKind panelKind_ = AdKind::INTERSTITIAL;
    AdShowEvents panelEvents_;
    int shownCount_ = 0;
    int loadCount_ = 0;
    float volume_ = 1.0f;
    std::mutex eventMutex_;
    std::thread lastEvent_;
    std::weak_ptr<void> frameHook_;
};

} // namespace engine::services
