/*
 * Checks the exact analytics event that each hub operation sends. A table pairs a call with its
 * expected event, and a memory sink registered with Analytics catches what the hub really sends.
 * The sink is cleared before each call, so a missing, extra or altered event is tied to its own
 * case.
 */
#include "game/core/analytics/AnalyticsHub.h"

#include "engine/services/Analytics.h"
#include "engine/services/MemoryAnalyticsSink.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
using namespace engine::services;
using game::AnalyticsHub;

// Analytics keeps its sinks statically, so a sink left registered would go on receiving events in
// later tests. The member is built before SetUp runs, so it is ready to be added.
class AnalyticsHubTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::AddSink(sink); }
    void TearDown() override { Analytics::ClearSinks(); }
    std::shared_ptr<MemoryAnalyticsSink> sink = std::make_shared<MemoryAnalyticsSink>();
};

TEST_F(AnalyticsHubTest, EachOperationSendsExactlyItsOneEvent) {
    AnalyticsHub& hub = AnalyticsHub::Instance();
    const auto design = [](const char* name) { return AnalyticsEvent::Design(name); };
    // Names must pass through unchanged, including spaces, slashes and percent signs. Empty ids
    // keep their separators: two empty ids give "IChallengeEvent:OnStartedChallenge::", ending in
    // two colons. A failed run with score 0 must equal an event that was given the value 0.
    const std::vector<std::pair<std::function<void()>, AnalyticsEvent>> cases = {
        {[&] { hub.GameEvents().LogDesignEvent("Gacha:g1:Draw"); }, design("Gacha:g1:Draw")},
        {[&] { hub.GameEvents().LogDesignEvent("a:b c/%"); }, design("a:b c/%")},
        {[&] { hub.GameEvents().LogAchievementCollected("ach7"); },
         design("ICustomGameEvent:OnCollectedAchievement:ach7")},
        {[&] { hub.GameEvents().LogProgressionStart("FreePlay_song_index_4"); },
         AnalyticsEvent::Progression(ProgressionStatus::Start, "FreePlay_song_index_4")},
        {[&] { hub.GameEvents().LogProgressionComplete("StoryMode_song_index_1", 98765); },
         AnalyticsEvent::Progression(ProgressionStatus::Complete, "StoryMode_song_index_1", 98765)},
        {[&] { hub.GameEvents().LogProgressionFail("TwoRallek_song_index_0", 0); },
         AnalyticsEvent::Progression(ProgressionStatus::Fail, "TwoRallek_song_index_0", 0)},
        {[&] { hub.HouseBanners().LogBannerClick("ad42"); }, design("BannerAds:Click-ad42")},
        {[&] { hub.Challenges().LogChallengeStarted("c1", "a9"); },
         design("IChallengeEvent:OnStartedChallenge:c1:a9")},
        {[&] { hub.Challenges().LogChallengeCollected("c1", "a9"); },
         design("IChallengeEvent:OnChallengeCollected:c1:a9")},
        {[&] { hub.Challenges().LogWatchAdsToGetOver("c1", "a9"); },
         design("IChallengeEvent:OnWatchAdsToGetOver:c1:a9")},
        {[&] { hub.Challenges().LogWatchAdsToPlay("c1", "a9"); },
         design("IChallengeEvent:OnWatchAdsToPlay:c1:a9")},
        {[&] { hub.Challenges().LogChallengeBrokenPlaying("c1", "a9"); },
         design("IChallengeEvent:OnBrokeChallenge:c1:a9:playing")},
        {[&] { hub.Challenges().LogChallengeBrokenEndGame("c1", "a9"); },
         design("IChallengeEvent:OnBrokeChallenge:c1:a9:endGame")},
        {[&] { hub.Challenges().LogChallengeStarted("", ""); },
         design("IChallengeEvent:OnStartedChallenge::")},
        {[&] { hub.Navigation().LogMenuClick("Shotting"); }, design("INavigationMenu:click:Shotting")},
        {[&] { hub.Navigation().LogMenuClick(""); }, design("INavigationMenu:click:")},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        sink->Clear();
        cases[i].first();
        // Stops the test on a wrong count, because the next line reads element 0 and would run
        // past the end of an empty list.
        ASSERT_EQ(sink->Events().size(), 1u) << "case " << i;
        EXPECT_EQ(sink->Events()[0], cases[i].second) << "case " << i << ": " << sink->Events()[0].name;
    }
}

TEST_F(AnalyticsHubTest, OneHubForTheRun) {
    // Compares addresses, so a hub or a navigation part returned as a new object on each call
    // would fail.
    EXPECT_EQ(&AnalyticsHub::Instance(), &AnalyticsHub::Instance());
    EXPECT_EQ(&AnalyticsHub::Instance().Navigation(), &AnalyticsHub::Instance().Navigation());
}

} // namespace
