/*
 * Drives AdsManager against the placeholder SDK and checks when ads may show, which callback
 * answers and on which frame or thread. A test starts the manager, lets the ads load over a few
 * frames, shows one, then closes it or lets its countdown run out. SDK events reach the manager
 * inside a frame, so effects are read after stepping frames. The manager, SDK, configuration and
 * player data are shared state, which is why tests undo overrides and reset singletons between
 * table rows.
 */
#include "game/presentation/flow/AdsManager.h"

#include "engine/services/PlaceholderAdsSdk.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/presentation/flow/AdsData.h"
#include "support/EngineFixture.h"

#include <string>
#include <thread>

namespace game::test {
namespace {

using engine::services::AdKind;
using engine::services::AdOutcome;
using engine::services::PlaceholderAdsSdk;

class AdsManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk().countdownSeconds = 0.5f;
        // The interval rules read this clock, so a test moves time by assigning now. The lambda
        // captures the fixture and must not be called after the fixture is gone.
        ads().secondsSinceStart = [this] { return now; };
        PlayerDataStore::SetSongPlayCount(0);
    }
    static PlaceholderAdsSdk& sdk() { return PlaceholderAdsSdk::Instance(); }
    static AdsManager& ads() { return AdsManager::Instance(); }
    /// Starts the ads and lets every kind load.
    void Start() {
        ads().Init(true);
        Frames(3);
    }
    /// Lets a shown panel run out and its events arrive.
    void Watch() { Frames(45); }

    // Starts well beyond the longest gap tested, 60 s, because the manager's clocks count from 0
    // before the first ad.
    double now = 1000.0;
    // Callbacks append their name, so a second completion would show up as a longer text such as
    // "successskip".
    std::string heard;
};

// The table runs before Start, since the interval check looks at the clocks and not at whether an
// ad has loaded. Main interstitials need 5 s, others 60 s, and both limits are inclusive.
TEST_F(AdsManagerTest, TheIntervalRulesWithTheDefaults) {
    struct Case {
        const char* name;
        double now;
        bool isMain;
        bool allowed;
    } const cases[] = {
        {"main at 4 s: inside the rewarded gap that counts from 0", 4, true, false},
        {"main at 5 s", 5, true, true},
        {"other at 30 s", 30, false, false},
        {"other at 60 s", 60, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.now;
        EXPECT_EQ(ads().CanShowInterstitial(c.isMain), c.allowed);
    }
    Start();
    now = 10;
    bool first = false, second = true;
    ads().ShowAdsAndLoading(true, [&](bool shown) { first = shown; }, {});
    EXPECT_TRUE(first);
    Watch();
    now = 14; // the close set both clocks to 10
    ads().ShowAdsAndLoading(true, [&](bool shown) { second = shown; }, {});
    EXPECT_FALSE(second) << "two main interstitials 4 s apart";
    // 16 - 10 = 6 s satisfies the 5 s gap, so the refusal below can only come from the song count
    // of 0 against a minimum of 1.
    now = 16;
    PlayerDataStore::SetSongPlayCount(0);
    GameConfig::MIN_SONGS_BEFORE_ADS = 1;
    EXPECT_FALSE(ads().CanShowInterstitial(true)) << "too few songs played";
    GameConfig::MIN_SONGS_BEFORE_ADS = 0;
}

TEST_F(AdsManagerTest, AnInterstitialAnswersOnceAtOnceAndClosesAFrameAfterItsClose) {
    Start();
    int cbCalls = 0, closes = 0;
    bool shown = false;
    ads().ShowAdsAndLoading(
        true, [&](bool s) { ++cbCalls, shown = s; }, [&] { ++closes; });
    EXPECT_EQ(cbCalls, 1) << "before it returns";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ads().isShowingFullVideoAds);
    bool again = true;
    ads().ShowAdsAndLoading(true, [&](bool s) { again = s; }, {});
    EXPECT_FALSE(again) << "a call during a running flow is answered at once";
    sdk().Close();
    // Closing takes two frames: the first delivers the SDK's event, the second runs the close
    // callback and clears the flag. Code that relies on the callback must not expect it in the
    // event's own frame.
    Frames(1); // the close event reaches the main thread
    EXPECT_EQ(closes, 0);
    Frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads().isShowingFullVideoAds);
    // Extra frames would reveal a callback that runs a second time.
    Frames(5);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(cbCalls, 1);

    // Nothing held: false, no close, and a new request.
    now += 100;
    sdk().Destroy(AdKind::INTERSTITIAL);
    // The manager keeps its own record of a loaded interstitial beside the SDK's, so both are
    // cleared to reach the state of holding nothing.
    ads().interstitialAd = false;
    const int loads = sdk().loadCount();
    bool none = true;
    ads().ShowAdsAndLoading(
        true, [&](bool s) { none = s; }, [&] { ++closes; });
    EXPECT_FALSE(none);
    Frames(3);
    EXPECT_EQ(closes, 1);
    EXPECT_GT(sdk().loadCount(), loads);
    EXPECT_FALSE(ads().isShowingFullVideoAds);
}

// The chain falls back from the rewarded ad to the rewarded interstitial, then to a plain
// interstitial, then to failure. The drop flags remove the earlier links, so a row reaches the
// link it is about.
TEST_F(AdsManagerTest, TheRewardedChainRunsExactlyOneCompletion) {
    struct Case {
        const char* name;
        AdOutcome outcome;
        bool dropRewarded, dropRewardedInterstitial, dropInterstitial;
        const char* expected;
        bool failsAtOnce;
    } const cases[] = {
        {"a rewarded ad watched", AdOutcome::SHOWN, false, false, false, "success", false},
        {"a rewarded ad closed before the reward", AdOutcome::SKIPPED, false, false, false, "skip", false},
        {"a rewarded ad that fails to show never pays", AdOutcome::FAILED, false, false, false, "skip",
         false},
        {"the rewarded interstitial in its place", AdOutcome::SHOWN, true, false, false, "success", false},
        {"an interstitial in its place pays when it closes", AdOutcome::SHOWN, true, true, false, "success",
         false},
        {"an interstitial that fails to show still pays", AdOutcome::FAILED, true, true, false, "success",
         false},
        {"nothing to show", AdOutcome::SHOWN, true, true, true, "fail", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk().Reset();
        sdk().countdownSeconds = 0.5f;
        ads().ResetForTests();
        ads().secondsSinceStart = [this] { return now; };
        Start();
        // The outcome is set and ads are dropped after Start, because Start loads every kind
        // again.
        sdk().outcome = c.outcome;
        if (c.dropRewarded) sdk().Destroy(AdKind::REWARDED);
        if (c.dropRewardedInterstitial) sdk().Destroy(AdKind::REWARDED_INTERSTITIAL);
        if (c.dropInterstitial) sdk().Destroy(AdKind::INTERSTITIAL);
        heard.clear();
        ads().ShowRewardedAd([&] { heard += "success"; }, [&] { heard += "fail"; }, [&] { heard += "skip"; },
                             true);
        // Just the row with nothing to show answers before the call returns. An ad that fails to
        // show reports in a later frame, so heard is still empty here.
        EXPECT_EQ(heard.empty(), !c.failsAtOnce);
        std::string during;
        ads().ShowRewardedAd(
            {}, [&] { during += "fail"; }, {}, true);
        EXPECT_EQ(during, "fail") << "a call during a running flow fails at once";
        Watch();
        // By now a clip may have closed by itself; the exact comparison below fails if this
        // further close caused a second completion.
        sdk().Close();
        Frames(5);
        EXPECT_EQ(heard, c.expected);
        EXPECT_FALSE(ads().isShowingRewardAds);
    }
}

TEST_F(AdsManagerTest, SdkEventsFromAnotherThreadTakeEffectOnlyInsideAFrame) {
    Start();
    // A default id stands for no thread, so the last check also fails if the reward never ran.
    std::thread::id ranOn;
    ads().ShowRewardedAd([&] { ranOn = std::this_thread::get_id(); }, {}, {}, true);
    Frames(45); // the clip runs out and closes itself; its events are raised on the SDK's thread
    // An event raised now, between frames, is only queued.
    bool earned = false;
    sdk().Raise([&earned] { PlaceholderAdsSdk::Instance().RunOnMainThread([&earned] { earned = true; }); });
    // Waits until the SDK's thread has finished raising the event. That earned is still false then
    // proves the callback is queued, not merely late.
    sdk().JoinEvents();
    EXPECT_FALSE(earned);
    Frames(1);
    EXPECT_TRUE(earned);
    EXPECT_EQ(ranOn, std::this_thread::get_id()) << "the reward ran on the main thread";
}

TEST_F(AdsManagerTest, BannerHideRulesAndRemovedAds) {
    Start();
    EXPECT_TRUE(sdk().IsBannerVisible()) << "the banner routine shows it once it has loaded";
    struct Case {
        int inGame, songs;
        bool force, hidden;
    } const cases[] = {
        {0, 0, false, true},   // fewer songs than "NUMLVSBING": hidden
        {0, 20, false, false}, // enough songs: kept
        {1, 0, false, false},  // allowed in game: kept
        {1, 20, true, true},   // forced: always hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inGame << " " << c.songs << " " << c.force);
        // Brings the banner back after a row that hid it, so that the rows do not depend on their
        // order.
        ads().showBannerView(false);
        GameConfig::IS_BANNER_IN_GAME = c.inGame;
        PlayerDataStore::SetSongPlayCount(c.songs);
        ads().hideBannerView(c.force);
        Frames(1);
        EXPECT_EQ(!sdk().IsBannerVisible(), c.hidden);
    }
    GameConfig::IS_BANNER_IN_GAME = 0;

    sdk().Reset();
    sdk().countdownSeconds = 0.5f;
    ads().ResetForTests();
    ads().secondsSinceStart = [this] { return now; };
    // Set after the resets and before Start, since the start is where a banner would be requested.
    GameStatic::setRemoveAdsFlag(1);
    Start();
    EXPECT_FALSE(sdk().IsBannerVisible());
    EXPECT_FALSE(ads().bannerView) << "no banner is ever requested";
    // Starts as true so that the false below proves the callback was called.
    bool shown = true;
    ads().ShowAdsAndLoading(true, [&](bool s) { shown = s; }, {});
    EXPECT_FALSE(shown);
    std::string result;
    ads().ShowRewardedAd([&] { result = "success"; }, [&] { result = "fail"; }, {}, true);
    Watch();
    Frames(3);
    EXPECT_EQ(result, "success") << "rewarded ads stay";
    GameStatic::setRemoveAdsFlag(0);
}

TEST_F(AdsManagerTest, ConsentAndUnitIdOverrides) {
    sdk().consentGranted = false;
    GameConfig::GDPR_ENABLE = 1;
    // Refused consent does not hold up initialization: both flags are set, but no ad is requested.
    ads().StartAds();
    Frames(3);
    EXPECT_TRUE(ads().isInitAdmob);
    EXPECT_TRUE(ads().isAdsInitialised);
    EXPECT_EQ(sdk().loadCount(), 0) << "no request without consent";
    GameConfig::GDPR_ENABLE = 0;

    GameConfig::ADS_INTERSTITIAL_ID = "remote-full";
    EXPECT_EQ(AdsData::Instance().admob_full_video_id, "remote-full") << "the first access too";
    // An empty remote id means no override, and the built-in id returns on the next access, so the
    // id is not fixed by the first read.
    GameConfig::ADS_INTERSTITIAL_ID = "";
    EXPECT_EQ(AdsData::Instance().admob_full_video_id, "house-interstitial");
}

} // namespace
} // namespace game::test
