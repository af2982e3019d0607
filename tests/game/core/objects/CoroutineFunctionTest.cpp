/*
 * Runs a number counter and a delayed-call helper frame by frame and checks what they show and
 * when their callbacks fire. The fixture puts a label and a counter on one object and steps one
 * frame, which gives the counter its label and sets a frame time of 1/60 s. startRun reads that
 * frame time to fix its step, so a frame must have passed before it is called. After that, each
 * Frames call moves the count and rewrites the label.
 */
#include "game/core/objects/CoroutineFunction.h"

#include "game/core/text/NumberRunning.h"
#include "support/EngineFixture.h"

using namespace engine;

using game::NumberRunning;

namespace {
// The counter cannot know this class, so it has to find the label through the TextLabel base.
class Label : public TextLabel {};
class CounterTest : public testsupport::EngineTest {
protected:
    NumberRunning* counter = nullptr;
    Label* label = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("counter");
        label = go->AddComponent<Label>();
        counter = go->AddComponent<game::NumberRunning>();
        Frames(1); // Start picks up the label; delta time is now 1/60
    }
};
} // namespace

TEST_F(CounterTest, CountsInWholeStepsAndEndsExactlyOnTarget) {
    struct Row {
        double from, to;
        float duration;
        int step;
        int maxFrames;
    };
    // The step is the distance over the frame count, cut toward zero: 1000/60 gives 16, -400/60
    // gives -6. 10/300 would give 0 and stand still, so it becomes 1.
    for (Row r : {Row{0, 1000, 1, 16, 70}, Row{0, 10, 5, 1, 12}, Row{500, 100, 1, -6, 70}}) {
        SCOPED_TRACE(r.to);
        int calls = 0;
        counter->startRun(r.from, r.to, r.duration, [&] { ++calls; });
        EXPECT_EQ(counter->stepPerFrame(), r.step);
        std::vector<std::string> shown;
        // The frame cap ends the loop if a run fails to finish; the isRunning check below then
        // reports it.
        for (int f = 0; f < r.maxFrames && counter->isRunning(); ++f) {
            Frames(1);
            shown.push_back(label->text());
        }
        EXPECT_FALSE(counter->isRunning());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(shown.back(), fmt::format("{}", r.to));
        if (r.to == 1000) {
            EXPECT_EQ(shown.front(), "16");
            // 62 steps of 16 make 992; the next would overshoot, so it lands on 1000.
            EXPECT_EQ(shown[shown.size() - 2], "992");
        }
    }
}

TEST_F(CounterTest, ZeroDurationAndEqualEndsFinishOnTheFirstFrameWithOneCallback) {
    for (auto [from, to, dur] :
         {std::tuple{0.0, 50.0, 0.0f}, std::tuple{5.0, 5.0, 1.0f}, std::tuple{0.0, 9.0, -1.0f}}) {
        int calls = 0;
        counter->startRun(from, to, dur, [&] { ++calls; });
        Frames(1);
        EXPECT_FALSE(counter->isRunning());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(label->text(), fmt::format("{}", to));
    }
}

// Paused, the frame time is zero: the step would be a division by zero, so the run ends on its
// first frame like a zero duration.
TEST_F(CounterTest, AZeroFrameTimeFinishesTheRunOnItsFirstFrame) {
    Time::SetTimeScale(0);
    // The frame time changes only when a frame runs, so one must pass before startRun can read
    // zero.
    Frames(1);
    ASSERT_EQ(Time::deltaTime(), 0.0f);
    int calls = 0;
    counter->startRun(0, 1000, 1.0f, [&] { ++calls; });
    EXPECT_EQ(counter->stepPerFrame(), 0);
    Frames(1);
    EXPECT_FALSE(counter->isRunning());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->text(), "1000");
    Time::SetTimeScale(1);
}

TEST_F(CounterTest, FormatsWithPrefixSuffixAndGrouping) {
    counter->isDotFormat = true;
    counter->setPrefix("$");
    counter->setSuffic(" pts");
    counter->startRun(1234567, 1234567, 1, nullptr);
    Frames(1);
    EXPECT_EQ(label->text(), "$1,234,567 pts");
    // Format only groups digits; the prefix and suffix set above are added when the label is
    // written.
    EXPECT_EQ(counter->Format(999), "999");
    EXPECT_EQ(counter->Format(-1000), "-1,000");
    // From 2^63 on a whole-number conversion has no room left.
    EXPECT_EQ(counter->Format(9223372036854775808.0), "9,223,372,036,854,775,808");
    EXPECT_EQ(counter->Format(-1e19), "-10,000,000,000,000,000,000");
    EXPECT_EQ(counter->Format(-0.4), "0");
}

TEST_F(CounterTest, PlayAfterTimeWaitsGameTimeAndEachCallRunsItsOwnDelay) {
    int a = 0, b = 0;
    game::CoroutineFunction::Instance()->PlayAfterTime(2, [&] { ++a; });
    Frames(60);
    game::CoroutineFunction::Instance()->PlayAfterTime(0.5f, [&] { ++b; });
    game::CoroutineFunction::Instance()->PlayAfterTime(2, nullptr);
    // Frame 91 is about 1.52 s after the first call and 0.52 s after the second, so only b has
    // fired. Thirty more pass 2 s.
    Frames(31);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    Frames(30);
    EXPECT_EQ(a, 1);
}
