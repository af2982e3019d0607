#pragma once
// The one service through which the game shows ads. It keeps one ad of each kind loaded (banner,
// interstitial, rewarded, rewarded interstitial), decides whether an interstitial may show now,
// lays the fading cover over the screen while a full-screen ad is up and reports the outcome
// through callbacks that always run on the main thread.
//
// Index: AdsManager.cpp (start-up, requests, load results, banner, foreground),
// AdsManagerFlows.cpp (the interstitial rule and the interstitial and rewarded flows).
//
// The SDK raises its events on a thread of its own: every handler here only posts a step to the
// main thread, where all state changes happen. Each flow carries a token; a step of a flow that
// has already completed finds another token and does nothing, and the first completion of a
// flow clears all three of its callbacks, so exactly one runs.

#include "engine/services/AdsSdk.h"
#include "game/presentation/flow/AdsData.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace game {

/// Interstitials, rewarded ads and the banner for the game.
class AdsManager {
public:
    using Clock = std::chrono::system_clock;

    /// Seconds the cover takes to fade in before an ad and out after it.
    static constexpr float OVERLAY_FADE_SECONDS = 0.5f;
    /// Seconds after a rewarded flow during which no interstitial shows.
    static constexpr double REWARD_GAP_SECONDS = 5.0;

    /// The manager of the run.
    static AdsManager& Instance();

    /// The SDK in use (the placeholder provider unless set).
    engine::services::AdsSdk& Sdk() const;
    /// Puts another SDK in place; null goes back to the placeholder provider.
    void SetSdk(engine::services::AdsSdk* sdk) { sdk_ = sdk; }

    // --- State (read by the app-open ads and the screens) -------------------------------------
    bool isBannerLoaded = false;        ///< a banner has loaded at least once
    bool isBannerLoadFinished = false;  ///< the last banner load ended, loaded or failed
    bool isShowBanner = false;          ///< the banner is shown
    bool isRewardEarned = false;        ///< the current rewarded show has granted its reward
    bool adsRemoved = false;            ///< no banner is requested and no interstitial shows
    bool isShowingRewardAds = false;    ///< a rewarded flow is running
    bool isShowingFullVideoAds = false; ///< an interstitial flow is running
    bool isInitAdmob = false;           ///< the SDK has finished initialising
    /// The same flag under the name the screens use.
    const bool& isAdsInitialised = isInitAdmob;
    /// Held ads (the SDK decides whether they can still show).
    bool bannerView = false, interstitialAd = false, rewardedAd = false, rewardedInterstitialAd = false;
    Clock::time_point interstitialRequestTime, rewardedRequestTime, rewardedInterstitialLoadTime;
    /// Clocks in seconds since the start of the run (unscaled).
    double LastTimeShowAdsFullVideo = -1000000.0;
    double LastTimeShowAdsFullVideo2 = 0.0;
    double lastTimeShowAdsReward = 0.0;
    /// The unit ids read at start.
    AdsData adsData;

    /// The current UTC time (tests put a clock of their own here).
    std::function<Clock::time_point()> utcNow;
    /// Seconds since the start of the run (tests put a clock of their own here).
    std::function<double()> secondsSinceStart;

    // --- Start-up -----------------------------------------------------------------------------
    /// The consent step of a launch: asks for consent first when "GDPRENABLE" is above 0, then
    /// starts the ads. Runs once per run; later calls do nothing.
    void StartAds();
    /// Starts the SDK and the banner routine; the flag is not read.
    void Init(bool flag);
    /// Requests the banner, the interstitial, the rewarded ad and the rewarded interstitial
    /// (nothing when ads are removed or the consent does not allow requests).
    void requestAdmob();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedAd();
    void RequestRewardedInterstitial();
    /// Ads removed: the banner goes for good.
    void RemoveAdsSuccess();

    // --- Interstitials ------------------------------------------------------------------------
    /// The interval rules: true when an interstitial may show now.
    bool CanShowInterstitial(bool isMain) const;
    /// Offers an interstitial. `cb` runs once before this returns: true when one is shown, then
    /// `cbClose` once, at least a frame later, when it has closed or failed to show; false
    /// otherwise, and `cbClose` never runs. Either callback may be empty.
    void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose);

    // --- Rewarded -----------------------------------------------------------------------------
    /// Shows a rewarded ad, else a rewarded interstitial, else an interstitial in its place.
    /// Exactly one of the three runs: `success` when the reward is earned, `fail` (before this
    /// returns) when nothing can show or a flow is already running, `skip` when it ends without
    /// the reward. With `isHideLoading` every outcome fades the cover out; without it a success
    /// leaves the cover up for the caller.
    void ShowRewardedAd(std::function<void()> success, std::function<void()> fail, std::function<void()> skip,
                        bool isHideLoading);
    /// The same for the rewarded interstitial alone; `fail` at once when none is fresh.
    void ShowRewardedInterstitialAd(std::function<void()> success, std::function<void()> fail,
                                    std::function<void()> skip);
    /// A fresh rewarded interstitial is held; otherwise one is requested and the answer is false.
    bool IsRewardedInterstitialAdReady();
    /// Completion steps of the rewarded flows (main thread).
    void RewardSkip();
    void RewardError();
    void Reward();

    // --- Banner -------------------------------------------------------------------------------
    /// Shows the banner (requesting one when none is held). With `checkGameScene`, not in the
    /// game scene unless "ISBINGAME" and "NUMLVSBING" allow it.
    void showBannerView(bool checkGameScene);
    /// Hides the banner; unforced, it keeps the banner where "ISBINGAME" or the song count allow it.
    void hideBannerView(bool force);

    // --- Foreground ---------------------------------------------------------------------------
    /// The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    /// Back to the state of a new run (tests).
    void ResetForTests();

private:
    struct RewardFlow {
        std::uint64_t token = 0;
        std::function<void()> success, fail, skip;
    };
    enum class Completion { SUCCESS, FAIL, SKIP };

    AdsManager();
    Clock::time_point UtcNow() const;
    double Now() const;
    bool Expired(Clock::time_point requested) const;
    void Post(std::function<void()> step);
    void OnAdsInitialized();
    void ShowInterstitial(bool isMain, std::function<void(bool)> shown, std::function<void()> closed);
    void OnFullScreenClosed(std::uint64_t token);
    void ShowHeldRewardedInterstitial();
    /// Runs one completion of the current rewarded flow (none when `token` is not current).
    void Complete(std::uint64_t token, Completion completion);
    void StartCover();
    void EndCover();
    void LogDesign(std::string_view name, float value = 0, bool withValue = false);

    engine::services::AdsSdk* sdk_ = nullptr;
    bool started_ = false;
    bool bannerRoutineWaiting_ = false;
    std::uint64_t nextToken_ = 1;
    RewardFlow rewardFlow_;
    std::uint64_t fullScreenToken_ = 0;
    std::function<void()> adsFullScreenCloseCb;
};

} // namespace game
