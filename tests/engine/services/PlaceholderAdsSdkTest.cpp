#include "engine/services/PlaceholderAdsSdk.h"

#include "support/EngineFixture.h"

#include <string>
#include <vector>

using engine::services::AdOutcome;
using engine::services::PlaceholderAdsSdk;

namespace {
class PlaceholderAdsSdkTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlaceholderAdsSdk::Instance().Reset();
    }
    void TearDown() override {
        PlaceholderAdsSdk::Instance().Reset();
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(PlaceholderAdsSdkTest, EachOutcomeAnswersInTheSdkOrder) {
    struct Case {
        AdOutcome outcome;
        bool closeEarly;
        std::string interstitial, rewarded;
    };
    const Case cases[] = {
        {AdOutcome::SHOWN, false, "shown closed", "reward"},
        {AdOutcome::REWARDED, false, "shown closed", "reward"},
        {AdOutcome::SKIPPED, false, "shown closed", "skip"},
        {AdOutcome::NONE, false, "none", "fail"},
        {AdOutcome::SHOWN, true, "shown closed", "skip"}, // closed before the countdown ended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::services::AdOutcomeName(c.outcome)) +
                     (c.closeEarly ? " early" : ""));
        PlaceholderAdsSdk& ads = PlaceholderAdsSdk::Instance();
        ads.Reset();
        ads.outcome = c.outcome;
        ads.countdownSeconds = 1.0f;
        std::vector<std::string> heard;
        ads.ShowInterstitial([&](bool shown) { heard.push_back(shown ? "shown" : "none"); },
                             [&] { heard.push_back("closed"); });
        Frames(c.closeEarly ? 10 : 70); // headless, the panel closes itself when its countdown ends
        ads.Close();
        std::string interstitial;
        for (const auto& h : heard) interstitial += (interstitial.empty() ? "" : " ") + h;
        EXPECT_EQ(interstitial, c.interstitial);
        EXPECT_FALSE(ads.IsShowing());

        std::string rewarded;
        ads.ShowRewarded([&] { rewarded += "reward"; }, [&] { rewarded += "fail"; },
                         [&] { rewarded += "skip"; });
        if (c.closeEarly) {
            Frames(10);
            EXPECT_TRUE(ads.IsShowing());
            ads.Close();
        } else {
            Frames(70);
        }
        EXPECT_EQ(rewarded, c.rewarded);
        EXPECT_FALSE(ads.IsShowing());
    }
}

TEST_F(PlaceholderAdsSdkTest, OutcomeNamesParseAndUnknownFallsBack) {
    EXPECT_EQ(engine::services::ParseAdOutcome("Rewarded", AdOutcome::SHOWN), AdOutcome::REWARDED);
    EXPECT_EQ(engine::services::ParseAdOutcome("none", AdOutcome::SHOWN), AdOutcome::NONE);
    EXPECT_EQ(engine::services::ParseAdOutcome("later", AdOutcome::SKIPPED), AdOutcome::SKIPPED);
}
