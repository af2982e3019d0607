/*
 * Runs the ads from consent through SDK start-up to loading, showing the banner and renewing old
 * ads. StartAds leads to Init and then OnAdsInitialized, which sends the first requests. Each SDK
 * callback hands its work to Post, so the state here changes in steps run through RunOnMainThread.
 * The request methods check CanRequestAds themselves, so they can be called at any time. Flags
 * such as bannerView and interstitialAd record what the SDK holds; the ads themselves stay in the
 * SDK.
 */
#include "game/presentation/flow/AdsManager.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/time/Time.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/presentation/flow/BannerArea.h"
#include "game/songs/LevelController.h"

#include <utility>

namespace game {

using engine::services::AdKind;
using Names = AnalyticsEventNames;

AdsManager::AdsManager() {
    // Starts the ages at the present; a zero time point would make every ad count as expired at
    // once.
    interstitialRequestTime = rewardedRequestTime = rewardedInterstitialLoadTime = UtcNow();
}

AdsManager& AdsManager::Instance() {
    static AdsManager instance;
    return instance;
}

engine::services::AdsSdk& AdsManager::Sdk() const {
    // A set sdk_ takes precedence; otherwise the placeholder serves, as it does again after
    // ResetForTests.
    if (sdk_) return *sdk_;
    return engine::services::PlaceholderAdsSdk::Instance();
}

AdsManager::Clock::time_point AdsManager::UtcNow() const {
    return utcNow ? utcNow() : Clock::now();
}

double AdsManager::Now() const {
    return secondsSinceStart ? secondsSinceStart() : engine::Time::realtimeSinceStartup();
}

bool AdsManager::Expired(Clock::time_point requested) const {
    // An ad exactly at the limit already counts as expired.
    return UtcNow() - requested >= std::chrono::minutes(GameConfig::ADS_EXPIRY_MINUTES);
}

void AdsManager::Post(std::function<void()> step) {
    Sdk().RunOnMainThread(std::move(step));
}

void AdsManager::StartCover() {
    AlphaLoading::Instance()->StartLoading(OVERLAY_FADE_SECONDS);
}

void AdsManager::EndCover() {
    if (AlphaLoading::Exists()) AlphaLoading::Instance()->EndLoading(OVERLAY_FADE_SECONDS);
}

void AdsManager::LogDesign(std::string_view name, float value, bool withValue) {
    // withValue tells a real 0 from no value: without it the event carries no number at all.
    engine::services::Analytics::Send(engine::services::AnalyticsEvent::Design(
        std::string(name), withValue ? std::optional<float>(value) : std::nullopt));
}

// ---------------------------------------------------------------------------------------------
// Start-up

void AdsManager::StartAds() {
    if (started_) return;
    // Set before the consent answer arrives, so a second call during the wait does not start
    // everything twice.
    started_ = true;
    adsData = AdsData::Instance();
    if (GameConfig::GDPR_ENABLE <= 0) {
        Init(true);
        return;
    }
    GameLog::Log("OnConsentInfoUpdated start");
    Sdk().UpdateConsent([this](std::string error) {
        Post([this, error = std::move(error)] {
            // A consent error is only logged and start-up goes on; CanRequestAds decides later
            // whether anything is requested.
            if (!error.empty())
                ENGINE_LOG_ERROR("OnConsentInfoUpdated{}", error);
            else
                ENGINE_LOG_INFO("OnConsentInfoUpdated Form Loaded canRequestAds : {}",
                                Sdk().CanRequestAds() ? "True" : "False");
            Init(true);
        });
    });
}

void AdsManager::Init(bool) {
    // Must be set before the SDK starts, because the first banner answer reads it to decide
    // whether to show the banner.
    bannerRoutineWaiting_ = true;
    Sdk().Initialize([this] { Post([this] { OnAdsInitialized(); }); });
}

void AdsManager::OnAdsInitialized() {
    adsRemoved = GameStatic::isRemoveAds();
    if (adsRemoved) {
        // Rewarded ads are still loaded for a player who has removed ads; the other kinds are not
        // requested here.
        if (Sdk().CanRequestAds()) RequestRewardedAd();
    } else {
        requestAdmob();
    }
    Sdk().SetVolume(GameConfig::ADS_VOLUME);
    // Until this is set, OnApplicationPause neither sets the volume nor renews ads.
    isInitAdmob = true;
}

void AdsManager::requestAdmob() {
    if (adsRemoved) return;
    // What the SDK may serve follows the consent it recorded: without it nothing is requested.
    if (!Sdk().CanRequestAds()) {
        ENGINE_LOG_INFO("[AdsManager] the consent given does not allow ad requests");
        return;
    }
    RequestBanner();
    RequestInterstitial();
    RequestRewardedAd();
    RequestRewardedInterstitial();
}

void AdsManager::RequestBanner() {
    if (adsRemoved || bannerView || !Sdk().CanRequestAds()) return;
    // Set before the load, so further calls return while one is pending and after it succeeds. A
    // failure clears it, which lets a later call try again.
    bannerView = true;
    Sdk().Load(AdKind::BANNER, AdsData::Instance().admob_banner_id, [this](bool loaded, std::string error) {
        Post([this, loaded, error = std::move(error)] {
            isBannerLoadFinished = true;
            if (loaded) {
                GameLog::Log("Banner loaded");
                isBannerLoaded = true;
                // The width check avoids dividing by zero. A banner of 320 by 50 gives 0.15625;
                // the casts keep integer division from making it 0.
                if (Sdk().BannerWidth() > 0)
                    BannerArea::heightDevideWidth =
                        static_cast<float>(Sdk().BannerHeight()) / static_cast<float>(Sdk().BannerWidth());
            } else {
                GameLog::Log("Banner failed to load: " + error);
                Sdk().Destroy(AdKind::BANNER);
                bannerView = false;
                LogDesign(Names::ADS_FAILED_TO_LOAD_BANNER);
            }
            // Only the first answer does this. If that load failed, showBannerView finds no banner
            // and requests once more, so the first failure brings one immediate retry.
            if (bannerRoutineWaiting_) {
                // Cleared before the call, so a failed retry does not start another.
                bannerRoutineWaiting_ = false;
                showBannerView(false);
            }
        });
    });
}

void AdsManager::RequestInterstitial() {
    if (!Sdk().CanRequestAds()) return;
    // The age runs from the request, not the answer. After a failed load this time is kept too, so
    // OnApplicationPause asks again only once the expiry time has passed.
    interstitialRequestTime = UtcNow();
    Sdk().Load(AdKind::INTERSTITIAL, AdsData::Instance().admob_full_video_id,
               [this](bool loaded, std::string error) {
                   Post([this, loaded, error = std::move(error)] {
                       // Changes only when the answer comes; until then the flag keeps its earlier
                       // value.
                       interstitialAd = loaded;
                       if (loaded) {
                           ENGINE_LOG_INFO("Interstitial ad loaded with response : house");
                           return;
                       }
                       ENGINE_LOG_ERROR("interstitial ad failed to load an ad with error : {}", error);
                       LogDesign(Names::ADS_FAILED_TO_LOAD_INTERSTITIAL);
                   });
               });
}

void AdsManager::RequestRewardedAd() {
    if (!Sdk().CanRequestAds()) return;
    // Stamped at the request, as for the interstitial, so a failed load also waits out the expiry
    // time before a resume renews it.
    rewardedRequestTime = UtcNow();
    Sdk().Load(AdKind::REWARDED, AdsData::Instance().admob_reward_video_id,
               [this](bool loaded, std::string error) {
                   Post([this, loaded, error = std::move(error)] {
                       rewardedAd = loaded;
                       if (loaded) {
                           ENGINE_LOG_INFO("Rewarded ad loaded.");
                           return;
                       }
                       ENGINE_LOG_ERROR("Rewarded ad failed to load with error: {}", error);
                       LogDesign(Names::ADS_FAILED_TO_LOAD_REWARDED_VIDEO);
                   });
               });
}

void AdsManager::RequestRewardedInterstitial() {
    if (!Sdk().CanRequestAds()) return;
    // Unlike the two requests above, this one clears its flag at once, so the kind counts as not
    // loaded until the new answer.
    rewardedInterstitialAd = false;
    Sdk().Load(AdKind::REWARDED_INTERSTITIAL, AdsData::Instance().admob_reward_full_id,
               [this](bool loaded, std::string error) {
                   Post([this, loaded, error = std::move(error)] {
                       rewardedInterstitialAd = loaded;
                       if (loaded) {
                           GameLog::Log("Rewarded interstitial ad loaded with response : house");
                           // Stamped only on success. After a failure the old time stands, so once
                           // it has expired each return to the foreground asks again.
                           rewardedInterstitialLoadTime = UtcNow();
                           return;
                       }
                       ENGINE_LOG_ERROR("rewarded interstitial ad failed to load an ad with error : {}",
                                        error);
                       LogDesign(Names::ADS_FAILED_TO_LOAD_REWARDED_INTERSTITIAL);
                   });
               });
}

void AdsManager::RemoveAdsSuccess() {
    adsRemoved = true;
    // Forced, so the settings that keep a banner in game cannot hold it on screen.
    hideBannerView(true);
}

// ---------------------------------------------------------------------------------------------
// Banner

void AdsManager::showBannerView(bool checkGameScene) {
    // Only in the game scene can the settings hold the banner back. With a threshold of 3 songs, a
    // play count of 2 skips it and 3 lets it through, provided IS_BANNER_IN_GAME is at least 1.
    // Passing false leaves out this check.
    if (checkGameScene && LevelController::ins()) {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        if (scene && scene->name() == LevelController::GetSceneGameName() &&
            (GameConfig::IS_BANNER_IN_GAME < 1 ||
             PlayerDataStore::GetSongPlayCount() < GameConfig::NUM_SONGS_SHOW_BANNER_IN_GAME)) {
            ENGINE_LOG_INFO("Skip show banner ads in game because of config");
            return;
        }
    }
    // With nothing loaded this call only asks for a banner and does not show it when it arrives,
    // unless the first-answer flag is still set.
    if (!isBannerLoaded) {
        LogDesign(Names::ADS_FAILED_SHOW_BANNER);
        GameLog::Log("No banner available");
        RequestBanner();
        return;
    }
    if (!bannerView) {
        RequestBanner();
        return;
    }
    Sdk().SetBannerVisible(true);
    const int width = Sdk().BannerWidth();
    const int height = Sdk().BannerHeight();
    GameLog::Log("Banner size " + std::to_string(width) + "x" + std::to_string(height));
    // Worked out again on each show because hideBannerView sets the ratio to 0.
    if (width > 0) BannerArea::heightDevideWidth = static_cast<float>(height) / static_cast<float>(width);
    isShowBanner = true;
}

void AdsManager::hideBannerView(bool force) {
    // Without force, either setting alone is enough to leave the banner as it is.
    if (!force) {
        if (GameConfig::IS_BANNER_IN_GAME > 0) return;
        if (PlayerDataStore::GetSongPlayCount() >= GameConfig::NUM_SONGS_SHOW_BANNER_IN_GAME) return;
    }
    GameLog::Log("hideBannerView");
    // The banner is hidden, not destroyed, so showBannerView can bring it back without a new load.
    if (isBannerLoaded && bannerView) {
        Sdk().SetBannerVisible(false);
        BannerArea::heightDevideWidth = 0;
    }
    isShowBanner = false;
}

// ---------------------------------------------------------------------------------------------
// Foreground

void AdsManager::OnApplicationPause(bool paused) {
    // The volume is applied again both on pausing and on returning; the ads are renewed only on
    // returning.
    if (isInitAdmob) Sdk().SetVolume(GameConfig::ADS_VOLUME);
    if (paused || !isInitAdmob) return;
    // Each kind is checked by its own time, so one expired ad does not reload the others.
    if (Expired(interstitialRequestTime)) RequestInterstitial();
    if (Expired(rewardedRequestTime)) RequestRewardedAd();
    if (Expired(rewardedInterstitialLoadTime)) RequestRewardedInterstitial();
}

void AdsManager::ResetForTests() {
    sdk_ = nullptr;
    isBannerLoaded = isBannerLoadFinished = isShowBanner = isRewardEarned = false;
    adsRemoved = isShowingRewardAds = isShowingFullVideoAds = isInitAdmob = false;
    bannerView = interstitialAd = rewardedAd = rewardedInterstitialAd = false;
    LastTimeShowAdsFullVideo = -1000000.0;
    LastTimeShowAdsFullVideo2 = 0.0;
    lastTimeShowAdsReward = 0.0;
    utcNow = {};
    secondsSinceStart = {};
    // Comes after utcNow is cleared, so the times are taken from the real clock and not from a
    // test's.
    interstitialRequestTime = rewardedRequestTime = rewardedInterstitialLoadTime = UtcNow();
    started_ = bannerRoutineWaiting_ = false;
    rewardFlow_ = {};
    fullScreenToken_ = 0;
    adsFullScreenCloseCb = {};
    BannerArea::heightDevideWidth = 0;
}

} // namespace game
