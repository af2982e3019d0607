/*
 * Tests how routines are started, resumed and ended by the frame loop. Most tests start small
 * coroutines that write to counters in the test body, advance a known number of frames and compare
 * the counts. Since a routine runs up to its first wait inside StartCoroutine, a per-frame counter
 * reads one more than the frames that resumed it.
 */
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Host : public Component {};

class RoutineTest : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

Routine WaitScaled(double s, int* done) {
    co_await Seconds{s};
    ++*done;
}
Routine WaitReal(double s, int* done) {
    co_await RealSeconds{s};
    ++*done;
}
// Has no end of its own: it runs until its host, a stop or the engine's shutdown ends it.
Routine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame{};
    }
}
} // namespace

TEST_F(RoutineTest, StartsAtOnceAndResumesOncePerFrame) {
    int n = 0;
    host->StartCoroutine(CountFrames(&n));
    EXPECT_EQ(n, 1) << "runs up to its first wait when started";
    Frames(3);
    EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealWaitsDoNot) {
    struct Row {
        float scale;
        int framesFor1s; // at 60 fps: frames until a 1 s wait has finished
    };
    for (Row row : {Row{1.0f, 60}, Row{0.5f, 120}}) {
        SCOPED_TRACE(row.scale);
        Time::SetTimeScale(row.scale);
        int scaled = 0, real = 0;
        host->StartCoroutine(WaitScaled(1.0, &scaled));
        host->StartCoroutine(WaitReal(1.0, &real));
        // Stops two frames short, then goes one past, so rounding in the summed frame times cannot
        // decide the result. At scale 0.5 the checks fall at frames 118 and 121.
        Frames(row.framesFor1s - 2);
        EXPECT_EQ(scaled, 0);
        Frames(3);
        EXPECT_EQ(scaled, 1);
        EXPECT_EQ(real, 1);
    }
    Time::SetTimeScale(0);
    int held = 0, real = 0;
    host->StartCoroutine(WaitScaled(0.1, &held));
    host->StartCoroutine(WaitReal(0.1, &real));
    // 120 frames are 2 s of real time, far more than the 0.1 s asked for.
    Frames(120);
    EXPECT_EQ(held, 0) << "a time scale of 0 holds scaled waits";
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, ChildRoutinesRunToTheirEndAndParentsCanStepThem) {
    auto child = []() -> Routine {
        co_yield 1;
        co_yield 2;
        co_yield 3;
    };
    std::vector<int> seen;
    // A coroutine lambda's captures live in the lambda object, not in the coroutine's frame, so
    // the lambda is a named local that outlives the routine.
    auto parent = [&]() -> Routine {
        Routine c = child();
        // Step runs the child to its next yield and is false once the child has ended, so the
        // value is read only after a true result.
        while (c.Step()) {
            seen.push_back(c.CurrentAs<int>());
            co_await NextFrame{};
        }
        seen.push_back(-1);
        co_await child(); // awaited: runs to its end, one yield per frame
        seen.push_back(-2);
    };
    host->StartCoroutine(parent());
    // 1 is seen at the start, 2 and 3 on the next two frames and -1 on the third. The awaited
    // child then needs a frame for each yield, which 10 frames leave room for.
    Frames(10);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, -1, -2}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirHostAndDetachedOnesSurvive) {
    int hosted = 0, detached = 0;
    host->StartCoroutine(CountFrames(&hosted));
    RoutineScheduler::Instance().StartDetached(CountFrames(&detached));
    Frames(1);
    host->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(hosted, 2) << "deactivating the host stops its routines";
    // One run at the start, one frame before the host went inactive and two after it.
    EXPECT_EQ(detached, 4);
    GameObject* other = GameObject::Create("other");
    auto* h2 = other->AddComponent<Host>();
    int n2 = 0;
    h2->StartCoroutine(CountFrames(&n2));
    Destroy(other);
    Frames(3);
    // Destroy does not act at once: after the run at the start, the routine is resumed once more
    // in the first frame before its host goes.
    EXPECT_EQ(n2, 2);
}

TEST_F(RoutineTest, UntilAndStopAndEndOfFrame) {
    bool flag = false;
    int done = 0;
    auto r = [&]() -> Routine {
        co_await Until([&] { return flag; });
        ++done;
        co_await EndOfFrame{};
        ++done;
    };
    host->StartCoroutine(r());
    Frames(5);
    EXPECT_EQ(done, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(done, 2) << "end-of-frame resumes later in the same frame";
    int n = 0;
    RoutineHandle h = host->StartCoroutine(CountFrames(&n));
    host->StopCoroutine(h);
    Frames(2);
    // Stopped before any frame passed, so only the run inside StartCoroutine counted.
    EXPECT_EQ(n, 1);
}

TEST_F(RoutineTest, AFailingRoutineEndsWithoutTakingTheFrameDown) {
    auto bad = []() -> Routine {
        co_await NextFrame{};
        // Thrown after the first wait, so it surfaces inside the frame loop and not in
        // StartCoroutine.
        throw std::runtime_error("boom");
    };
    host->StartCoroutine(bad());
    Frames(3);
    EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}
