/*
 * Plays ads through PlaceholderAdsSdk and checks which events come out, in which order and on
 * which thread. Callbacks built by the fixture append words to a shared log from the provider's
 * thread; the test steps frames and then reads the log. The SDK is a single instance, so the tests
 * that show ads call Reset and set the outcome and countdown before loading. An ad must be loaded
 * before it is shown, and each showing uses it up.
 */
#include "engine/services/PlaceholderAdsSdk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

using engine::services::AdKind;
using engine::services::AdOutcome;
using engine::services::AdShowEvents;
using engine::services::PlaceholderAdsSdk;

namespace {
class PlaceholderAdsSdkTest : public testsupport::EngineTest {
protected:
    // Events arrive on the provider's thread: they are collected under a lock and read after
    // the next frame has joined them.
    std::mutex mutex;
    std::vector<std::string> heard;
    // Set by the callbacks instead of asserting inside them, and checked once when all cases are
    // done.
    bool anyOnMainThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();

    // The word is captured by value, so the callback stays valid after Hear returns; it also holds
    // this, so the fixture must outlive it.
    std::function<void()> Hear(std::string what) {
        return [this, what] {
            std::lock_guard lock(mutex);
            if (std::this_thread::get_id() == mainThread) anyOnMainThread = true;
            heard.push_back(what);
        };
    }
    // Returns the words since the last call, joined by spaces, and empties the log, so each check
    // sees only its own step: opened, reward, closed gives "opened reward closed".
    std::string Heard() {
        std::lock_guard lock(mutex);
        std::string all;
        for (const auto& h : heard) all += (all.empty() ? "" : " ") + h;
        heard.clear();
        return all;
    }
    AdShowEvents Events() {
        AdShowEvents e;
        e.onOpened = Hear("opened");
        e.onRewardEarned = Hear("reward");
        e.onClosed = Hear("closed");
        // Hear only builds a callback, so the second pair of parentheses runs it at once, on the
        // thread that raised the failure. The reason text is ignored.
        e.onFailedToShow = [this](std::string) { Hear("failed")(); };
        return e;
    }
};
} // namespace

TEST_F(PlaceholderAdsSdkTest, EachOutcomeRaisesTheSdkEventsInOrderOffTheMainThread) {
    struct Case {
        AdOutcome outcome;
        bool closeEarly;
        std::string load, interstitial, rewarded;
    };
    // SHOWN and REWARDED both pay on a rewarded ad. SKIPPED shows the ad but pays nothing, FAILED
    // loads and then fails to show, and NONE already fails at loading. An interstitial never
    // raises a reward.
    const Case cases[] = {
        {AdOutcome::SHOWN, false, "loaded", "opened closed", "opened reward closed"},
        {AdOutcome::REWARDED, false, "loaded", "opened closed", "opened reward closed"},
        {AdOutcome::SKIPPED, false, "loaded", "opened closed", "opened closed"},
        {AdOutcome::FAILED, false, "loaded", "failed", "failed"},
        {AdOutcome::NONE, false, "no fill", "failed", "failed"},
        {AdOutcome::SHOWN, true, "loaded", "opened closed", "opened closed"}, // closed before the end
    };
    PlaceholderAdsSdk& ads = PlaceholderAdsSdk::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::services::AdOutcomeName(c.outcome)) +
                     (c.closeEarly ? " early" : ""));
        ads.Reset();
        ads.outcome = c.outcome;
        ads.countdownSeconds = 1.0f;
        for (AdKind kind : {AdKind::INTERSTITIAL, AdKind::REWARDED}) {
            ads.Load(kind, "unit",
                     [this](bool loaded, std::string) { Hear(loaded ? "loaded" : "no fill")(); });
            // Stepping a frame joins the provider's events; reading the log earlier could miss
            // them.
            Frames(1);
            EXPECT_EQ(Heard(), c.load);
            EXPECT_EQ(ads.CanShow(kind), c.outcome != AdOutcome::NONE);
            ads.Show(kind, Events());
            if (c.closeEarly) {
                // Ten frames have to fall short of the 1 second countdown, and the 70 below have
                // to outlast it; a change to the countdown or frame step must keep both true.
                Frames(10);
                ads.Close();
            }
            Frames(70); // headless, the panel closes itself when its countdown ends
            EXPECT_EQ(Heard(), kind == AdKind::INTERSTITIAL ? c.interstitial : c.rewarded);
            EXPECT_FALSE(ads.IsShowing());
            EXPECT_FALSE(ads.CanShow(kind)) << "a shown ad is used up";
        }
    }
    EXPECT_FALSE(anyOnMainThread);
}

TEST_F(PlaceholderAdsSdkTest, TheBannerStripShowsOnlyOnceLoaded) {
    PlaceholderAdsSdk& ads = PlaceholderAdsSdk::Instance();
    ads.SetBannerVisible(true);
    // The request to show is remembered, but nothing is visible or takes up width until the banner
    // has loaded.
    EXPECT_FALSE(ads.IsBannerVisible());
    EXPECT_EQ(ads.BannerWidth(), 0);
    // No frame is stepped before the next check, so the banner has to appear within Load itself.
    // The empty callback must be accepted too.
    ads.Load(AdKind::BANNER, "unit", {});
    EXPECT_TRUE(ads.IsBannerVisible()) << "a banner asked for before it loaded shows when it does";
    EXPECT_GT(ads.BannerHeight(), 0);
    ads.SetBannerVisible(false);
    Frames(1);
    EXPECT_FALSE(ads.IsBannerVisible());
}

TEST_F(PlaceholderAdsSdkTest, OutcomeNamesParseAndUnknownFallsBack) {
    // The fallback differs from the expected result in the first three checks, so they can pass
    // only if the name was really parsed. "later" is unknown and yields the fallback, SKIPPED.
    EXPECT_EQ(engine::services::ParseAdOutcome("Rewarded", AdOutcome::SHOWN), AdOutcome::REWARDED);
    EXPECT_EQ(engine::services::ParseAdOutcome("none", AdOutcome::SHOWN), AdOutcome::NONE);
    EXPECT_EQ(engine::services::ParseAdOutcome("failed", AdOutcome::SHOWN), AdOutcome::FAILED);
    EXPECT_EQ(engine::services::ParseAdOutcome("later", AdOutcome::SKIPPED), AdOutcome::SKIPPED);
}

TEST_F(PlaceholderAdsSdkTest, TheRewardedClipClaimsTheRewardOnlyWhenItPays) {
    struct Case {
        AdOutcome outcome;
        std::string opening;
    } const cases[] = {
        {AdOutcome::SHOWN, "Reward in 1"}, {AdOutcome::SKIPPED, ""}, // run out at once, yet it pays nothing
    };
    PlaceholderAdsSdk& ads = PlaceholderAdsSdk::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::services::AdOutcomeName(c.outcome)));
        ads.Reset();
        ads.outcome = c.outcome;
        ads.countdownSeconds = 1.0f;
        ads.Load(AdKind::REWARDED, "unit", {});
        Frames(1);
        ads.Show(AdKind::REWARDED, Events());
        // Looked up before any frame is stepped, so Show must have built the panel already, and
        // the text is the opening one: a 1 second countdown reads "Reward in 1".
        engine::GameObject* countdown = engine::GameObject::Find("Countdown");
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->GetComponent<engine::ui::Text>()->text(), c.opening);
        Frames(70);
        EXPECT_FALSE(ads.IsShowing());
    }
}
