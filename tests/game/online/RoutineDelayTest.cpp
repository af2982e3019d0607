// The routine helpers as the screens use them: an action after a wait of game time (never in the
// frame it is asked for, held while time stands still, dropped with its host), and a routine that
// outlives the object that asked for it on a holder that goes the frame it ends.
#include "game/online/delivery/RoutineDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
using game::DetachedRoutineRunner;
using game::RoutineDelay;

struct Host : engine::Component {
    ENGINE_COMPONENT(Host)
};

class RoutineDelayTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }
    Host* MakeHost() { return engine::GameObject::Create("Host")->AddComponent<Host>(); }
};

TEST_F(RoutineDelayTest, AnActionComesAfterItsScaledWaitAndNeverInTheFrameItIsAskedFor) {
    int calls = 0;
    Host* host = MakeHost();
    host->StartCoroutine(RoutineDelay::RunAfterDelay(0.0f, [&calls] { ++calls; }));
    EXPECT_EQ(calls, 0) << "not at once";
    Frames(1);
    EXPECT_EQ(calls, 1) << "on the next frame";

    host->StartCoroutine(RoutineDelay::RunAfterDelay(0.5f, [&calls] { ++calls; }));
    engine::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(calls, 1) << "time stands still: the wait does not pass";
    engine::Time::SetTimeScale(1.0f);
    Frames(40);
    EXPECT_EQ(calls, 2);

    host->StartCoroutine(RoutineDelay::RunAfterDelay(0.1f, nullptr)); // no action: ends quietly
    host->StartCoroutine(RoutineDelay::RunAfterDelay(0.2f, [&calls] { ++calls; }));
    engine::Destroy(host->gameObject());
    Frames(30);
    EXPECT_EQ(calls, 2) << "gone with its host";
}

TEST_F(RoutineDelayTest, ADetachedRoutineOutlivesItsCallerAndItsHolderGoesWhenItEnds) {
    bool done = false;
    Host* caller = MakeHost();
    auto work = [](bool& flag) -> engine::Routine {
        co_await engine::Seconds{0.2f};
        flag = true;
    };
    DetachedRoutineRunner::StartDetached(work(done));
    engine::Destroy(caller->gameObject());
    Frames(2);
    EXPECT_NE(engine::GameObject::Find("DetachedRoutineHolder"), nullptr);
    for (int f = 0; f < 30 && !done; ++f) Frames(1);
    EXPECT_TRUE(done) << "its caller is gone, it ran on";
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("DetachedRoutineHolder"), nullptr) << "the holder went with it";
}

} // namespace
