#pragma once
// App-open ads: a full-screen ad when the game starts and when it comes back to the foreground,
// at most "NTSAOD" times a run, only for players with "NTPGCSOADS" launches, and on the return to
// the foreground not within "TBNAAAOA" seconds of any other full-screen ad. SDK events are posted
// to the main thread, where every state change happens. A held ad that has grown stale is
// replaced rather than kept for ever.

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <chrono>
#include <functional>

namespace game {

/// The app-open ads of the run.
class AppOpenAdsManager {
public:
    /// The manager of the run.
    static AppOpenAdsManager& Instance();

    /// An ad is held.
    bool appOpenAd = false;
    /// The ad is on screen.
    bool isShowingAd = false;
    /// When the held ad loaded (UTC).
    std::chrono::system_clock::time_point loadTime;
    /// A held ad older than this is not shown.
    int adLifetimeHours = 4;
    /// Seconds since the start of the run when an app-open ad last closed.
    double lastTimeShowAppOpenAd = -1000000.0;
    /// App-open ads shown this run.
    int shownCount = 0;

    /// Drops the held ad and loads a new one; `loadCb` runs when it has loaded (not on failure).
    void AppOpen_LoadAds(std::function<void()> loadCb);
    /// A fresh ad is held and, with `checkOtherAds`, no full-screen ad ran in the last "TBNAAAOA"
    /// seconds and none runs now.
    bool AppOpen_IsAdAvailable(bool checkOtherAds) const;
    /// Shows the held ad when the rules allow; a stale one is reloaded instead.
    void AppOpen_ShowAdIfAvailable(bool checkOtherAds);
    /// The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    /// The home screen's start-up step: once the ads SDK has initialised, loads the ad and shows it
    /// if it loads while `stillWaiting()` holds. Players with too few launches are not waited for.
    engine::Routine HomeStartUp(std::function<bool()> stillWaiting);

    /// Back to the state of a new run (tests).
    void ResetForTests();

private:
    AppOpenAdsManager() = default;
    bool Fresh() const;
};

/// Hands the app's background and foreground changes to the ads (lives for the run).
class AppForegroundWatcher : public engine::Component {
public:
    ENGINE_COMPONENT(AppForegroundWatcher)
    /// Creates the run's watcher unless there is one.
    static void Ensure();
    void OnApplicationPause(bool paused) override;
};

} // namespace game
