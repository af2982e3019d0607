/*
 * Loads app-open ads and shows them at launch and when the app returns to the foreground.
 * HomeStartUp waits for the SDK, loads an ad and shows it if it arrives in time; later shows come
 * from AppForegroundWatcher, which passes pause events on to both ads managers. Clocks, the SDK
 * and the times of other ads are read from AdsManager, so the app-open ad keeps its distance from
 * them. SDK events are posted to the main thread before they change any state.
 */
#include "game/presentation/flow/AppOpenAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/flow/AdsData.h"
#include "game/presentation/flow/AdsManager.h"

#include <algorithm>
#include <ctime>

namespace game {
namespace {
using engine::services::AdKind;

// Uses the clock set on AdsManager when there is one, so a test clock drives both managers alike.
std::chrono::system_clock::time_point UtcNow() {
    const AdsManager& ads = AdsManager::Instance();
    return ads.utcNow ? ads.utcNow() : std::chrono::system_clock::now();
}

double SecondsNow() {
    const AdsManager& ads = AdsManager::Instance();
    return ads.secondsSinceStart ? ads.secondsSinceStart() : engine::Time::realtimeSinceStartup();
}

void Post(std::function<void()> step) {
    AdsManager::Instance().Sdk().RunOnMainThread(std::move(step));
}

engine::Ref<AppForegroundWatcher>& Watcher() {
    static engine::Ref<AppForegroundWatcher> watcher;
    return watcher;
}
} // namespace

AppOpenAdsManager& AppOpenAdsManager::Instance() {
    static AppOpenAdsManager manager;
    return manager;
}

// The held ad is given up first, so none is available until the new load succeeds. `loadCb` runs
// only on success; a failed load is logged and not tried again from here.
void AppOpenAdsManager::AppOpen_LoadAds(std::function<void()> loadCb) {
    auto& sdk = AdsManager::Instance().Sdk();
    if (appOpenAd) sdk.Destroy(AdKind::APP_OPEN);
    appOpenAd = false;
    // Read at each load: a remote id that arrives after start-up applies from the next one on.
    sdk.Load(AdKind::APP_OPEN, AdsData::Instance().admob_app_open_ad_id,
             [this, loadCb = std::move(loadCb)](bool loaded, std::string error) mutable {
                 Post([this, loaded, error = std::move(error), loadCb = std::move(loadCb)] {
                     if (!loaded) {
                         ENGINE_LOG_INFO("Failed to load the ad. (reason: {})", error);
                         return;
                     }
                     appOpenAd = true;
                     loadTime = UtcNow();
                     const std::time_t t = std::chrono::system_clock::to_time_t(loadTime);
                     char text[32] = {};
                     std::tm local{};
                     localtime_r(&t, &local);
                     std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
                     ENGINE_LOG_INFO("Load app open ad at {}", text);
                     if (loadCb) loadCb();
                 });
             });
}

bool AppOpenAdsManager::Fresh() const {
    // An ad exactly at its limit counts as stale: with adLifetimeHours at 4, one loaded at 10:00
    // is fresh at 13:59 and stale from 14:00.
    return UtcNow() - loadTime < std::chrono::hours(adLifetimeHours);
}

bool AppOpenAdsManager::AppOpen_IsAdAvailable(bool checkOtherAds) const {
    if (!appOpenAd || !Fresh()) return false;
    if (!checkOtherAds) return true;
    const AdsManager& ads = AdsManager::Instance();
    if (ads.isShowingRewardAds || ads.isShowingFullVideoAds) return false;
    const double now = SecondsNow();
    // The smallest difference belongs to the latest ad of whatever kind. With an interstitial at
    // 100 s, a reward at 130 s and now at 150 s, `since` is 20. Two of these clocks start at 0, so
    // the gap also counts from the start of the run.
    const double since = std::min({now - ads.LastTimeShowAdsFullVideo, now - ads.LastTimeShowAdsFullVideo2,
                                   now - lastTimeShowAppOpenAd, now - ads.lastTimeShowAdsReward});
    return since >= GameConfig::TIME_BETWEEN_APP_OPEN_ADS;
}

void AppOpenAdsManager::AppOpen_ShowAdIfAvailable(bool checkOtherAds) {
    // Too few launches ends the call before the stale-ad branch, so no reload is requested for
    // such a player either.
    if (isShowingAd || PlayerDataStore::GetPlayGameCount() < GameConfig::MIN_LAUNCHES_BEFORE_APP_OPEN_ADS)
        return;
    if (appOpenAd && !Fresh()) {
        // A stale ad would never show again, and nothing else replaces it.
        AppOpen_LoadAds(nullptr);
        return;
    }
    if (!AppOpen_IsAdAvailable(checkOtherAds) || shownCount >= GameConfig::NUM_TIMES_SHOW_APP_OPEN_ADS)
        return;
    engine::services::AdShowEvents events;
    events.onOpened = [this] {
        Post([this] {
            ENGINE_LOG_INFO("Displayed app open ad");
            isShowingAd = true;
        });
    };
    events.onClosed = [this] {
        Post([this] {
            ENGINE_LOG_INFO("Closed app open ad");
            // The ad is spent: the flag is dropped and the next one is loaded now, ready for a
            // later return to the app.
            appOpenAd = false;
            isShowingAd = false;
            lastTimeShowAppOpenAd = SecondsNow();
            AppOpen_LoadAds(nullptr);
        });
    };
    events.onFailedToShow = [this](std::string message) {
        Post([this, message = std::move(message)] {
            ENGINE_LOG_INFO("Failed to present the ad (reason: {})", message);
            appOpenAd = false;
            isShowingAd = false;
            AppOpen_LoadAds(nullptr);
        });
    };
    // Counted when the show is asked for, so a show that then fails still uses up one of the
    // allowed times.
    ++shownCount;
    AdsManager::Instance().Sdk().Show(AdKind::APP_OPEN, std::move(events));
}

void AppOpenAdsManager::OnApplicationPause(bool paused) {
    ENGINE_LOG_INFO("App State is {}", paused);
    // Coming back applies the full check against other ads, unlike the launch show, which passes
    // false and skips the gaps.
    if (!paused) AppOpen_ShowAdIfAvailable(true);
}

engine::Routine AppOpenAdsManager::HomeStartUp(std::function<bool()> stillWaiting) {
    while (!AdsManager::Instance().isInitAdmob) co_await engine::FixedStep{};
    // The same launch rule as in AppOpen_ShowAdIfAvailable, applied earlier so that no ad is
    // loaded for nothing.
    if (PlayerDataStore::GetPlayGameCount() < GameConfig::MIN_LAUNCHES_BEFORE_APP_OPEN_ADS) co_return;
    // Shared, because the load callback may run after this routine has finished and its locals are
    // gone.
    auto waiting = std::make_shared<bool>(true);
    AppOpen_LoadAds([this, waiting, stillWaiting] {
        // An ad that arrives after the wait is not shown over the home screen; it stays held for a
        // later return to the foreground. An empty `stillWaiting` counts as yes.
        if (*waiting && (!stillWaiting || stillWaiting())) AppOpen_ShowAdIfAvailable(false);
    });
    // The routine waits the whole time even if the ad arrives sooner.
    co_await engine::RealSeconds{static_cast<float>(GameConfig::TIME_WAIT_LOAD_APP_OPEN_ADS)};
    *waiting = false;
}

void AppOpenAdsManager::ResetForTests() {
    *this = AppOpenAdsManager();
}

void AppForegroundWatcher::Ensure() {
    // May be called repeatedly: while a watcher exists nothing is made, so each pause event
    // reaches the managers once.
    if (Watcher()) return;
    engine::GameObject* go = engine::GameObject::Create("AppForegroundWatcher");
    engine::DontDestroyOnLoad(go);
    Watcher() = engine::Ref<AppForegroundWatcher>(go->AddComponent<AppForegroundWatcher>());
}

void AppForegroundWatcher::OnApplicationPause(bool paused) {
    AdsManager::Instance().OnApplicationPause(paused);
    AppOpenAdsManager::Instance().OnApplicationPause(paused);
}

} // namespace game
