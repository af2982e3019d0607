// App-open ads with the placeholder SDK: the launch count gate, the per-run cap, the full-screen
// gap on the return to the foreground, and the reload of a stale or failed ad.
#include "engine/debug/Log.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AppOpenAdsManager.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <string>

namespace game::test {
namespace {

using engine::services::AdOutcome;
using engine::services::PlaceholderAdsSdk;

// Starts the ads with five launches, the lowest count that passes the gate, so tests can show an
// ad without further setup. AppOpenAdsManager is a singleton with its own per-run count, hence the
// reset on both sides of a test.
class AppOpenAdsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppOpenAdsManager::Instance().ResetForTests();
        sdk().countdownSeconds = 0.2f;
        ads().secondsSinceStart = [this] { return now; };
        // Two clocks that move independently: now drives the gaps between full-screen ads, utc the
        // age of a loaded ad.
        ads().utcNow = [this] { return utc; };
        PlayerDataStore::SetPlayGameCount(5);
        ads().Init(true);
        Frames(3);
    }
    void TearDown() override {
        AppOpenAdsManager::Instance().ResetForTests();
        EngineTest::TearDown();
    }
    static PlaceholderAdsSdk& sdk() { return PlaceholderAdsSdk::Instance(); }
    static AdsManager& ads() { return AdsManager::Instance(); }
    static AppOpenAdsManager& appOpen() { return AppOpenAdsManager::Instance(); }
    void Load() {
        // The loaded ad arrives through an event, so it can be shown only after the frames that
        // follow.
        appOpen().AppOpen_LoadAds(nullptr);
        Frames(2);
    }
    /// Lets a shown panel run out, closes it and lets its events arrive.
    void WatchAndClose() {
        // 30 frames are about 0.5 s, longer than the 0.2 s countdown.
        Frames(30);
        sdk().Close();
        Frames(3);
    }
    double now = 1000.0;
    std::chrono::system_clock::time_point utc = std::chrono::system_clock::now();
};

TEST_F(AppOpenAdsTest, TheLaunchGateAndTheCapPerRun) {
    PlayerDataStore::SetPlayGameCount(4);
    Load();
    // An ad is loaded at this point, so the launch count is what holds it back; the same ad shows
    // below once the count is 5.
    appOpen().AppOpen_ShowAdIfAvailable(false);
    EXPECT_EQ(sdk().shownCount(), 0) << "4 launches";

    PlayerDataStore::SetPlayGameCount(5);
    appOpen().AppOpen_ShowAdIfAvailable(false);
    EXPECT_EQ(sdk().shownCount(), 1);
    // isShowingAd is checked after frames have run because the SDK reports the opened ad through
    // an event.
    Frames(2);
    EXPECT_TRUE(appOpen().isShowingAd);
    WatchAndClose();
    EXPECT_FALSE(appOpen().isShowingAd);
    EXPECT_TRUE(appOpen().appOpenAd) << "a new ad loads after the close";
    EXPECT_EQ(appOpen().lastTimeShowAppOpenAd, 1000.0);

    // 1000 s after the last ad no gap applies any more, which leaves the cap as the reason that
    // nothing shows.
    now = 2000;
    appOpen().OnApplicationPause(false);
    EXPECT_EQ(sdk().shownCount(), 1) << "one app-open ad a run by default";
}

// The configuration's app-open id may arrive after the ads started: the next load asks for it.
TEST_F(AppOpenAdsTest, ARemoteIdThatArrivesLaterAppliesToTheNextLoad) {
    // The requested id is read from the log. The sink keeps the last 64 lines, and the pattern
    // reduces them to the bare message so that the search text matches.
    auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    log->set_pattern("%v");
    auto& logger = engine::debug::Logger();
    const auto level = logger.level();
    // Lowered so that debug messages reach the sink; the old level is put back below.
    logger.set_level(spdlog::level::debug);
    logger.sinks().push_back(log);
    auto asked = [&](const std::string& id) {
        const auto lines = log->last_formatted();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("[Ads] load appOpen '" + id + "'") != std::string::npos;
        });
    };
    Load();
    EXPECT_TRUE(asked("house-app-open"));
    GameConfig::ADS_APP_OPEN_ID = "remote-open";
    Load();
    GameConfig::ADS_APP_OPEN_ID = "";
    // Removes the last sink, which is the one added above as long as nothing else adds a sink in
    // between.
    logger.sinks().pop_back();
    logger.set_level(level);
    EXPECT_TRUE(asked("remote-open"));
}

TEST_F(AppOpenAdsTest, TheForegroundShowKeepsTheGapToEveryFullScreenAd) {
    // A cap of 10 keeps the per-run limit out of the way, so the gap alone decides.
    GameConfig::NUM_TIMES_SHOW_APP_OPEN_ADS = 10;
    Load();
    appOpen().AppOpen_ShowAdIfAvailable(false); // the launch show ignores the gap
    EXPECT_EQ(sdk().shownCount(), 1);
    WatchAndClose();
    struct Case {
        const char* name;
        double now;
        bool fullVideoRunning;
        bool shows;
    } const cases[] = {
        {"5 s after the app-open ad", 1005, false, false},
        {"an interstitial is running", 1020, true, false},
        {"10 s after the app-open ad", 1010, false, true},
    };
    // Counts the launch show already made; adding the bool below raises it by 1 for a row that
    // shows an ad.
    int shown = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock goes back from 1020 to 1010 for the last row. Exactly 10 s after the ad at
        // 1000 is enough, while at 1020 the running interstitial blocks despite a gap of 20 s.
        now = c.now;
        ads().isShowingFullVideoAds = c.fullVideoRunning;
        appOpen().OnApplicationPause(true);
        EXPECT_EQ(sdk().shownCount(), shown) << "going to the background shows nothing";
        appOpen().OnApplicationPause(false);
        shown += c.shows;
        EXPECT_EQ(sdk().shownCount(), shown);
        ads().isShowingFullVideoAds = false;
        if (c.shows) WatchAndClose();
    }
    // The last app-open ad was at 1010, so at 1021 its own gap of 11 s has passed; the rewarded ad
    // at 1015 is just 6 s old and blocks the show.
    ads().lastTimeShowAdsReward = 1015;
    now = 1021;
    appOpen().OnApplicationPause(false);
    EXPECT_EQ(sdk().shownCount(), shown) << "6 s after a rewarded ad";
    GameConfig::ResetToDefaults();
}

TEST_F(AppOpenAdsTest, AStaleAdIsReloadedAndAFailedShowIsReplacedButCounted) {
    Load();
    const auto firstLoad = appOpen().loadTime;
    // Five hours make the loaded ad stale. The show call then displays nothing and requests a
    // replacement, which a second call can show after the frames have delivered it.
    utc += std::chrono::hours(5);
    appOpen().AppOpen_ShowAdIfAvailable(false);
    EXPECT_EQ(sdk().shownCount(), 0);
    Frames(2);
    EXPECT_GT(appOpen().loadTime, firstLoad) << "the stale ad was replaced";
    appOpen().AppOpen_ShowAdIfAvailable(false);
    EXPECT_EQ(sdk().shownCount(), 1);
    WatchAndClose();

    // The first half used up the one show a run allows, so the count is cleared before the failure
    // is tried.
    AppOpenAdsManager::Instance().ResetForTests();
    Load();
    // Set after the load, so the ad is present and it is the show that fails.
    sdk().outcome = AdOutcome::FAILED;
    const int loadsBefore = sdk().loadCount();
    appOpen().AppOpen_ShowAdIfAvailable(false);
    Frames(3);
    EXPECT_EQ(appOpen().shownCount, 1) << "the failed attempt counts";
    EXPECT_FALSE(appOpen().isShowingAd);
    EXPECT_EQ(sdk().loadCount(), loadsBefore + 1) << "and a new ad is asked for";
    EXPECT_TRUE(appOpen().appOpenAd);
}

} // namespace
} // namespace game::test
