// The interstitial rule and the interstitial and rewarded flows of the ads manager.
#include "engine/debug/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsEvent.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/flow/AdsManager.h"

#include <utility>

namespace game {

using engine::services::AdKind;
using engine::services::AdShowEvents;
using Names = AnalyticsEventNames;

namespace {
// The callers send this right after handing the ad to the SDK, so it counts shows that were asked
// for: one that later reports a failure to show has already been sent.
void AdEvent(std::string_view adType, const std::string& unitId) {
    engine::services::Analytics::Send(engine::services::AnalyticsEvent::Ad(
        std::string(Names::AD_ACTION_SHOW), std::string(adType), std::string(Names::AD_NETWORK), unitId));
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Interstitials

bool AdsManager::CanShowInterstitial(bool isMain) const {
    // The two clocks start apart. At 10 s into a run with nothing shown yet, `since` is 1000010
    // for a main placement but 10 for the others, so the others must first wait out their gap from
    // the start of the run.
    const double now = Now();
    const double since = now - (isMain ? LastTimeShowAdsFullVideo : LastTimeShowAdsFullVideo2);
    const int gap =
        isMain ? GameConfig::TIME_BETWEEN_MAIN_INTERSTITIALS : GameConfig::TIME_BETWEEN_OTHER_INTERSTITIALS;
    if (since < gap) return false;
    // lastTimeShowAdsReward starts at 0, so this also refuses interstitials in the first 5 seconds
    // of a run: 4.9 is refused, 5.0 passes.
    if (now - lastTimeShowAdsReward < REWARD_GAP_SECONDS) return false;
    return PlayerDataStore::GetSongPlayCount() >= GameConfig::MIN_SONGS_BEFORE_ADS;
}

void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) {
    // One full-screen flow at a time: a call while one runs is answered at once.
    if (isShowingFullVideoAds || isShowingRewardAds) {
        if (cb) cb(false);
        return;
    }
    // Raised before any callback can run and lowered only after `cb` or `cbClose` returns, so an
    // ad asked for from inside either of them is refused by the test above.
    isShowingFullVideoAds = true;
    // ShowInterstitial calls this exactly once before it returns, whatever the outcome. That is
    // what lets `cb` answer within the caller's own call.
    auto shown = [this, isMain, cb = std::move(cb)](bool isShow) {
        if (isShow) {
            StartCover();
            hideBannerView(true);
            // Both clocks move together, so a main placement also holds back the others and the
            // reverse. OnFullScreenClosed stamps them again, which makes the gap run from the
            // close of the ad and not from its opening.
            LastTimeShowAdsFullVideo = LastTimeShowAdsFullVideo2 = Now();
            if (!isMain) LogDesign(Names::ADS_SHOW_ADS_NOT_MAIN, 1, true);
        }
        if (cb) cb(isShow);
        isShowingFullVideoAds = isShow;
    };
    auto closed = [this, cbClose = std::move(cbClose)] {
        showBannerView(false);
        if (cbClose) cbClose();
        isShowingFullVideoAds = false;
    };
    ShowInterstitial(isMain, std::move(shown), std::move(closed));
}

void AdsManager::ShowInterstitial(bool isMain, std::function<void(bool)> shown,
                                  std::function<void()> closed) {
    // Refused by rule: the held ad is kept, nothing is requested and `closed` is dropped without
    // running.
    if (adsRemoved || !CanShowInterstitial(isMain)) {
        shown(false);
        return;
    }
    adsFullScreenCloseCb = std::move(closed);
    // Kept in a variable because the end of the method needs it too: a missing or expired ad is
    // requested again there, while a fresh one the SDK will not show just now stays held.
    const bool fresh = interstitialAd && !Expired(interstitialRequestTime);
    if (fresh && Sdk().CanShow(AdKind::INTERSTITIAL)) {
        ENGINE_LOG_INFO("[AdsManager] interstitial shown ({} placement)", isMain ? "main" : "other");
        // Tokens start at 1, so 0 means that no full-screen ad is up. If this ad gets 1, its first
        // end step sets fullScreenToken_ to 0, and a second event still carrying 1 no longer
        // matches.
        const std::uint64_t token = fullScreenToken_ = nextToken_++;
        // An ad can be shown once: it is given up before the show, and the end handlers ask for
        // its successor.
        interstitialAd = false;
        AdShowEvents events;
        events.onClosed = [this, token] {
            Post([this, token] {
                GameLog::Log("Interstitial ad closed");
                // Requested before the token is looked at, so a replacement is asked for even when
                // the flow itself has already ended.
                RequestInterstitial();
                OnFullScreenClosed(token);
            });
        };
        events.onFailedToShow = [this, token](std::string message) {
            Post([this, token, message = std::move(message)] {
                RequestInterstitial();
                ENGINE_LOG_INFO("Fail to show Interstitial ads {}", message);
                LogDesign(Names::ADS_FAILED_TO_SHOW_INTERSTITIAL);
                OnFullScreenClosed(token);
            });
        };
        Sdk().Show(AdKind::INTERSTITIAL, std::move(events));
        shown(true);
        AdEvent(Names::AD_TYPE_INTERSTITIAL, AdsData::Instance().admob_full_video_id);
        return;
    }
    ENGINE_LOG_INFO("[AdsManager] no interstitial ready");
    // `cb` runs here while isShowingFullVideoAds is still up, so it cannot start a flow whose
    // close action the next line would erase. Clearing that action is what keeps `cbClose` from
    // running after a false answer.
    shown(false);
    adsFullScreenCloseCb = {};
    EndCover();
    LogDesign(Names::ADS_FAILED_SHOW_INTERSTITIAL);
    if (!fresh) RequestInterstitial();
}

// Common end of a shown interstitial, whether it closed or failed to show, and whether it ran for
// itself or stood in for a rewarded ad. What differs is the action held in adsFullScreenCloseCb.
void AdsManager::OnFullScreenClosed(std::uint64_t token) {
    if (token != fullScreenToken_) return; // a flow that has already ended
    fullScreenToken_ = 0;
    GameLog::Log("FullScreenClose");
    EndCover();
    LastTimeShowAdsFullVideo = LastTimeShowAdsFullVideo2 = Now();
    if (!adsFullScreenCloseCb) return;
    // The caller's close action runs a frame after the close.
    Post([this, close = std::move(adsFullScreenCloseCb)] {
        if (close) close();
        isShowingFullVideoAds = false;
    });
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; the
    // emptiness test above relies on it.
    adsFullScreenCloseCb = {};
}

// ---------------------------------------------------------------------------------------------
// Rewarded

void AdsManager::Complete(std::uint64_t token, Completion completion) {
    // With no flow running rewardFlow_.token is 0, and RewardSkip and RewardError pass on whatever
    // token is there. Without the test for 0 they would match the empty flow.
    if (token != rewardFlow_.token || token == 0) return;
    // The first completion takes all three: no later event of this flow can run another.
    RewardFlow flow = std::move(rewardFlow_);
    // Moving the flow only copies its token, so the reset is what makes later events stale. It
    // comes before the callback runs, because that callback may start a new rewarded flow that
    // must not be wiped.
    rewardFlow_ = {};
    std::function<void()>& chosen = completion == Completion::SUCCESS ? flow.success
                                    : completion == Completion::FAIL  ? flow.fail
                                                                      : flow.skip;
    if (chosen) chosen();
}

// A running flow has a wrapped, non-empty `success` even when the caller passed none, so an empty
// one means there is no flow to pay. A paid reward also restarts both interstitial gaps, after the
// caller's callback has run.
void AdsManager::Reward() {
    const std::uint64_t token = rewardFlow_.token;
    if (!rewardFlow_.success) return;
    Complete(token, Completion::SUCCESS);
    LastTimeShowAdsFullVideo = LastTimeShowAdsFullVideo2 = Now();
}

// The cover ends here whatever the caller chose with `isHideLoading`, and the reward gap restarts
// at the skip: an ad started at 100 s and skipped at 130 s holds interstitials back until at least
// 135 s.
void AdsManager::RewardSkip() {
    Complete(rewardFlow_.token, Completion::SKIP);
    EndCover();
    lastTimeShowAdsReward = Now();
}

void AdsManager::RewardError() {
    Complete(rewardFlow_.token, Completion::FAIL);
    EndCover();
}

void AdsManager::ShowRewardedAd(std::function<void()> success, std::function<void()> fail,
                                std::function<void()> skip, bool isHideLoading) {
    if (isShowingRewardAds || isShowingFullVideoAds) {
        ENGINE_LOG_INFO("[AdsManager] a rewarded ad was asked for while another ad runs");
        if (fail) fail();
        return;
    }
    isShowingRewardAds = true;
    // The flag drops before the caller's action, so that action may start another ad. The banner
    // and the cover are dealt with only after it returns.
    auto wrap = [this, isHideLoading](std::function<void()> action, bool succeeded) {
        return [this, isHideLoading, succeeded, action = std::move(action)] {
            isShowingRewardAds = false;
            if (succeeded) lastTimeShowAdsReward = Now();
            if (action) action();
            showBannerView(false);
            if (isHideLoading) EndCover();
        };
    };
    const std::uint64_t token = nextToken_++;
    rewardFlow_ = {token, wrap(std::move(success), true), wrap(std::move(fail), false),
                   wrap(std::move(skip), false)};
    isRewardEarned = false;

    // Read before the show clears rewardedAd. The last line of the method thus requests an ad only
    // when none was held or it had expired; after a show, the event handlers request the next one.
    const bool rewardedFresh = rewardedAd && !Expired(rewardedRequestTime);
    bool started = true;
    if (rewardedFresh && Sdk().CanShow(AdKind::REWARDED)) {
        rewardedAd = false;
        AdShowEvents events;
        events.onRewardEarned = [this, token] {
            Post([this, token] {
                // Checked before isRewardEarned is set, or a late event of an older ad would mark
                // the reward of the flow now running as earned.
                if (token != rewardFlow_.token) return;
                isRewardEarned = true;
                Reward();
            });
        };
        events.onClosed = [this, token] {
            Post([this, token] {
                RequestRewardedAd();
                GameLog::Log("Done reward video. Try load again");
                // After a paid reward the token has been reset, so the close does nothing more. If
                // the close step comes first, the flow ends as a skip and the reward step finds no
                // flow.
                if (token == rewardFlow_.token && !isRewardEarned) RewardSkip();
            });
        };
        events.onFailedToShow = [this, token](std::string) {
            Post([this, token] {
                RequestRewardedAd();
                GameLog::Log("Fail to show reward video. Try load again");
                LogDesign(Names::ADS_FAILED_TO_SHOW_REWARDED_VIDEO);
                // A rewarded ad that never showed never pays.
                if (token == rewardFlow_.token) RewardSkip();
            });
        };
        Sdk().Show(AdKind::REWARDED, std::move(events));
        AdEvent(Names::AD_TYPE_REWARDED_VIDEO, AdsData::Instance().admob_reward_video_id);
    } else if (IsRewardedInterstitialAdReady()) {
        ENGINE_LOG_INFO("show reward interstitial instead of rewardbase video");
        // It picks up the flow stored in rewardFlow_ above, so its events complete the callbacks
        // given to this method.
        ShowHeldRewardedInterstitial();
    } else if (interstitialAd && !Expired(interstitialRequestTime) && Sdk().CanShow(AdKind::INTERSTITIAL)) {
        ENGINE_LOG_INFO("[AdsManager] an interstitial stands in for the rewarded ad");
        interstitialAd = false;
        // Two tokens are in play: if nextToken_ is 7, the reward flow holds 7 and the screen 8.
        // The end of the ad is matched by 8 in OnFullScreenClosed, whose close action then
        // completes flow 7.
        const std::uint64_t screenToken = fullScreenToken_ = nextToken_++;
        // The stand-in pays when it closes, and also when it fails to show.
        adsFullScreenCloseCb = [this, token] { Complete(token, Completion::SUCCESS); };
        AdShowEvents events;
        events.onClosed = [this, screenToken] {
            Post([this, screenToken] {
                RequestInterstitial();
                OnFullScreenClosed(screenToken);
            });
        };
        events.onFailedToShow = [this, screenToken](std::string) {
            Post([this, screenToken] {
                RequestInterstitial();
                LogDesign(Names::ADS_FAILED_TO_SHOW_INTERSTITIAL);
                OnFullScreenClosed(screenToken);
            });
        };
        Sdk().Show(AdKind::INTERSTITIAL, std::move(events));
        AdEvent(Names::AD_TYPE_INTERSTITIAL, AdsData::Instance().admob_full_video_id);
    } else {
        started = false;
        // `fail` runs inside this call. As `started` is false, no cover goes up, the banner is not
        // hidden and the reward clock stays as it was.
        Complete(token, Completion::FAIL);
        LogDesign(Names::ADS_FAILED_SHOW_REWARDED_VIDEO);
        ENGINE_LOG_INFO("No RewardedVideo available");
    }
    if (started) {
        StartCover();
        hideBannerView(true);
        lastTimeShowAdsReward = Now();
    }
    if (!rewardedFresh) RequestRewardedAd();
}

// Not a plain query: a false answer sends a request, even when a fresh ad is held and the SDK
// merely declines to show it now.
bool AdsManager::IsRewardedInterstitialAdReady() {
    if (rewardedInterstitialAd && !Expired(rewardedInterstitialLoadTime) &&
        Sdk().CanShow(AdKind::REWARDED_INTERSTITIAL))
        return true;
    RequestRewardedInterstitial();
    return false;
}

void AdsManager::ShowRewardedInterstitialAd(std::function<void()> success, std::function<void()> fail,
                                            std::function<void()> skip) {
    if (isShowingRewardAds || isShowingFullVideoAds) {
        ENGINE_LOG_INFO("[AdsManager] a rewarded interstitial was asked for while another ad runs");
        if (fail) fail();
        return;
    }
    // Tested before the flag and the flow are set, so a refusal leaves no state to undo.
    if (!IsRewardedInterstitialAdReady()) {
        if (fail) fail();
        LogDesign(Names::ADS_FAILED_SHOW_REWARDED_INTERSTITIAL);
        ENGINE_LOG_INFO("No reward full video available");
        return;
    }
    isShowingRewardAds = true;
    // Lighter than the wrapper in ShowRewardedAd: it leaves the banner and the cover alone.
    // RewardSkip and RewardError end the cover themselves.
    auto wrap = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            isShowingRewardAds = false;
            if (action) action();
        };
    };
    rewardFlow_ = {nextToken_++, wrap(std::move(success)), wrap(std::move(fail)), wrap(std::move(skip))};
    isRewardEarned = false;
    StartCover();
    ShowHeldRewardedInterstitial();
}

// Expects the caller to have checked that an ad is ready and to have filled rewardFlow_, whose
// token the handlers copy. Both rewarded entry points end up here.
void AdsManager::ShowHeldRewardedInterstitial() {
    const std::uint64_t token = rewardFlow_.token;
    AdShowEvents events;
    events.onRewardEarned = [this, token] {
        Post([this, token] {
            if (token != rewardFlow_.token) return;
            isRewardEarned = true;
            Reward();
        });
    };
    events.onOpened = [this] { Post([] { ENGINE_LOG_INFO("Rewarded interstitial ad has presented."); }); };
    events.onClosed = [this, token] {
        Post([this, token] {
            ENGINE_LOG_INFO("Rewarded interstitial ad has dismissed presentation.");
            GameLog::Log("Done reward video. Try load again");
            if (token == rewardFlow_.token && !isRewardEarned) RewardSkip();
        });
    };
    events.onFailedToShow = [this, token](std::string) {
        Post([this, token] {
            ENGINE_LOG_INFO("Rewarded interstitial ad has failed to present.");
            // A failed show ends as `fail` here, while a rewarded ad that fails to show ends as
            // `skip`.
            if (token == rewardFlow_.token) RewardError();
        });
    };
    rewardedInterstitialAd = false;
    Sdk().Show(AdKind::REWARDED_INTERSTITIAL, std::move(events));
    // The next ad is requested right after the show, so the handlers above send no request of
    // their own.
    RequestRewardedInterstitial();
    AdEvent(Names::AD_TYPE_REWARDED_VIDEO, AdsData::Instance().admob_reward_full_id);
}

} // namespace game
