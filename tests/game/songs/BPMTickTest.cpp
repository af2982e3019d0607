/*
 * Drives a BPMTick frame by frame and counts the calls that reach a tickable component. SetUp
 * registers one tickable object twice and one object with no tickable, so the tests can see what
 * the list keeps. The timing tests then set tempo, elapsed time or next beat by hand before
 * running frames.
 */
#include "game/songs/BPMTick.h"

#include "game/songs/ITickable.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct Bobber : Component, game::ITickable {
    int ticks = 0;
    void Tick(int) override { ++ticks; }
};
class BPMTickTest : public testsupport::EngineTest {
protected:
    game::BPMTick* ticker = nullptr;
    Bobber* bob = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ticker = GameObject::Create("ticker")->AddComponent<game::BPMTick>();
        GameObject* b = GameObject::Create("bob");
        bob = b->AddComponent<Bobber>();
        ticker->Add(b);
        ticker->Add(b);
        ticker->Add(GameObject::Create("plain"));
    }
};
} // namespace

TEST_F(BPMTickTest, ListsOnlyTickablesOnce) {
    EXPECT_EQ(ticker->listTick.size(), 1u);
}

TEST_F(BPMTickTest, TicksOnTheFirstFrameThenEachBeatWithoutReplayingMissedOnes) {
    ticker->bpm = 120;
    Frames(1);
    EXPECT_EQ(bob->ticks, 1);
    Frames(28); // 0.483 s: not yet past the beat
    EXPECT_EQ(bob->ticks, 1);
    Frames(2); // 0.517 s
    EXPECT_EQ(bob->ticks, 2);
    // At 120 bpm a beat lasts 0.5 s, so beat 2 is due at 1.0 s and beat 3 at 1.5 s. Jumping to 1.2
    // s gives a single tick and moves nextBeat to 3.
    ticker->elapsed = 1.2f; // one long frame
    ticker->nextBeat = 2;
    Frames(1);
    EXPECT_EQ(bob->ticks, 3);
    EXPECT_EQ(ticker->nextBeat, 3);
}

TEST_F(BPMTickTest, InactiveIsSkippedAndZeroTempoNeverTicks) {
    bob->gameObject()->SetActive(false);
    Frames(5);
    EXPECT_EQ(bob->ticks, 0);
    EXPECT_EQ(ticker->listTick.size(), 1u);
    bob->gameObject()->SetActive(true);
    ticker->bpm = 0;
    // Makes beat 0 due again, so the zero tempo alone holds the ticks back.
    ticker->nextBeat = 0;
    Frames(30);
    EXPECT_EQ(bob->ticks, 0);
    ticker->bpm = 100;
    Frames(1);
    // A step is a quarter of a beat: 60 / 100 / 4 = 0.15 s.
    EXPECT_FLOAT_EQ(ticker->stepCrochet(), 0.15f);
}
