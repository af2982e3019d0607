// The test scenes' whole-point health counter, placed in the real "Game" scene.

#include "game/gameplay/PlayerHealth2.h"

#include "GameSceneFixture.h"
#include "game/core/objects/DoTrigger.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

struct CountingTrigger : DoTrigger {
    ENGINE_COMPONENT(CountingTrigger)
    int fired = 0;
    void Trigger() override { ++fired; }
};

class PlayerHealth2Test : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        FixtureSong song;
        song.notes = {{1000, 0}, {3000, 1}};
        song.seconds = 6.0;
        WriteSong(song);
        StartSong();
        Frames(1);
        auto* go = engine::GameObject::Create("PlayerHealth2");
        // Keeps the counter and its triggers alive if the active scene is replaced after this
        // point.
        engine::DontDestroyOnLoad(go);
        counter = go->AddComponent<PlayerHealth2>();
        low = go->AddComponent<CountingTrigger>();
        high = go->AddComponent<CountingTrigger>();
        // Both ends of a range belong to it: landing on 5 fires `low` and landing on 20 fires
        // `high`. Values from 6 to 14 fire neither.
        counter->listHealthChangeTrigger = {{0, 5, low}, {15, 20, high}};
        Frames(1);
    }
    PlayerHealth2* counter = nullptr;
    CountingTrigger* low = nullptr;
    CountingTrigger* high = nullptr;
};

TEST_F(PlayerHealth2Test, ChangesCountOnlyInPlayAndFireTheRangeTheyLandIn) {
    EXPECT_EQ(PlayerHealth2::ins.Get(), counter);
    // If it counted, this would land on 2 and fire `low`, so both checks below would notice.
    counter->Change(-18); // not playing yet
    EXPECT_EQ(counter->currentHealth, 20);
    EXPECT_EQ(low->fired + high->fired, 0);

    ASSERT_TRUE(RunUntilPlaying());
    // The counts add up over the steps. From 20, -3 gives 17 and fires `high`; -12 gives 5 and
    // fires `low`; +40 stops at 20 and fires `high` again; -10 gives 10 and fires nothing; the
    // huge loss stops at 0 and fires `low`.
    const struct {
        int delta;
        int health;
        int low, high;
    } steps[] = {{-3, 17, 0, 1}, {-12, 5, 1, 1}, {+40, 20, 1, 2}, {-10, 10, 1, 2}, {-2000000000, 0, 2, 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.delta);
        counter->Change(step.delta);
        EXPECT_EQ(counter->currentHealth, step.health);
        EXPECT_EQ(low->fired, step.low);
        EXPECT_EQ(high->fired, step.high);
    }
    // Zero ends the play.
    EXPECT_EQ(Controller()->gameState, GameState::GAME_OVER);
    counter->SetHP(12);
    EXPECT_EQ(counter->currentHealth, 0) << "outside play nothing changes";
}

TEST_F(PlayerHealth2Test, ARevivalRefillsItToo) {
    ASSERT_TRUE(RunUntilPlaying());
    // Starts from the low range, so the single `high` checked below can only come from the refill.
    counter->SetHP(3);
    Controller()->Revival(true);
    EXPECT_EQ(counter->currentHealth, 20);
    EXPECT_EQ(high->fired, 1);
}

} // namespace
} // namespace game::test
