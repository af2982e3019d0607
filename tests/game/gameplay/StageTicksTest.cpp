/*
 * Builds a small stage of singers and one lamp, registers it with a song clock through AddTick and
 * takes it off again with RemoveTick. The clock's listTick is the state both calls work on, so the
 * tests judge them by its size. SetUp makes a new clock and stage before each test, so no entries
 * carry over.
 */
#include "game/gameplay/StageTicks.h"

#include "engine/gfx/SpriteRenderer.h"
#include "game/presentation/Character.h"
#include "game/songs/BPMTick.h"
#include "game/songs/MapData.h"
#include "support/EngineFixture.h"

#include <string>

using namespace engine;

namespace {
struct Decoration : Component, game::ITickable {
    int ticks = 0;
    void Tick(int) override { ++ticks; }
};

class StageTicksTest : public testsupport::EngineTest {
protected:
    game::BPMTick* ticker = nullptr;
    game::MapData* stage = nullptr;
    // A character that draws (one without a sprite renderer ignores the beat).
    game::Character* Singer(const std::string& name) {
        GameObject* go = GameObject::Create(name, stage->transform());
        go->AddComponent<gfx::SpriteRenderer>();
        return go->AddComponent<game::Character>();
    }
    void SetUp() override {
        EngineTest::SetUp();
        ticker = GameObject::Create("song clock")->AddComponent<game::BPMTick>();
        stage = GameObject::Create("stage")->AddComponent<game::MapData>();
        stage->myPlayer = Singer("bf");
        stage->opPlayer = Singer("dad");
        // The lead is also in its own list, as on the other two sides, so adding must drop
        // repeats; the null entry must be passed over.
        stage->myPlayers = {stage->myPlayer, Singer("bf2"), nullptr};
        stage->opPlayers = {stage->opPlayer, Singer("dad2")};
        stage->partnerPlayer = Singer("gf");
        stage->partnerPlayers = {stage->partnerPlayer, Singer("gf2")};
        GameObject* lamp = GameObject::Create("lamp", stage->transform());
        lamp->AddComponent<Decoration>();
        stage->listTick = {lamp};
    }
};
} // namespace

TEST_F(StageTicksTest, AddsEverySingerAndDecorationOnceAndRemovesThemAll) {
    game::AddTick(*ticker, *stage);
    // The second call must find everything already listed and leave the size at 7, not 14.
    game::AddTick(*ticker, *stage);
    EXPECT_EQ(ticker->listTick.size(), 7u); // 6 singers and the lamp; the stage object ticks nothing

    game::RemoveTick(*ticker, *stage);
    EXPECT_TRUE(ticker->listTick.empty()); // the extra partner too
}

TEST_F(StageTicksTest, PartnerThatIsTheOpponentIsNotAddedTwiceAndDestroyedSingersAreSkipped) {
    stage->partnerPlayer = stage->opPlayer;
    stage->partnerPlayers = {};
    game::AddTick(*ticker, *stage);
    // bf, bf2, dad, dad2 and the lamp: dad counts once although he is now the partner as well.
    EXPECT_EQ(ticker->listTick.size(), 5u);

    GameObject* lamp = stage->listTick.front().Get();
    // Destroyed while still listed, so the next beat meets an entry whose singer is gone and must
    // still reach the others.
    DestroyImmediate(stage->opPlayers[1]->gameObject());
    ticker->bpm = 120;
    Frames(1);
    EXPECT_EQ(lamp->GetComponent<Decoration>()->ticks, 1);
    EXPECT_EQ(stage->myPlayer->currentPose, "Idle");
    game::RemoveTick(*ticker, *stage);
    EXPECT_EQ(ticker->listTick.size(), 1u); // only the destroyed one's empty entry is left
}
