// A stage that changes during the song, in the real game scene: the first stage is shown once
// loaded, a pool of stages stays loaded ahead of the clock, each passed time swaps the stage and
// hands its characters to the controller, and a stage id with no stage is passed over.

#include "GameSceneFixture.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/AllModLoader.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/songs/MapData.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// A stage of its own: one opponent named after the stage, so a swap shows in the controller.
std::string SubStage(const std::string& id) {
    return R"({"name":")" + id + R"(","components":[{"type":"MapData","characters":{"opPlayer":")" + id +
           R"("}}],"children":[{"name":")" + id +
           R"(","components":[{"type":"Character"}],"children":[{"name":"sprite"}]}]})";
}

class StageSwitchTest : public GameSceneTest {
protected:
    AllModLoader* Loader() const {
        engine::GameObject* holder = Controller() ? Controller()->mapData->allModLoader.Get() : nullptr;
        return holder ? holder->GetComponent<AllModLoader>() : nullptr;
    }
    std::string Opponent() const {
        Singer* op = Controller()->mapData->opPlayer.Get();
        return op ? op->gameObject()->name : "";
    }
    std::vector<bool> Loaded() const {
        std::vector<bool> loaded;
        for (const TimingMap& entry : Loader()->listMapId) loaded.push_back(static_cast<bool>(entry.map));
        return loaded;
    }
    float Music() const { return Controller()->musicController->GetCurrentTimePlay(); }
};

TEST_F(StageSwitchTest, SevenStagesSwapOnTheClockWithAPoolOfFive) {
    FixtureSong song;
    for (int i = 0; i < 8; ++i) song.notes.push_back({800 + 500 * i, i % 4});
    song.seconds = 6.0;
    // s6 has no stage: the switch passes over it and s5 stays on show.
    song.stageComponents = R"({"type":"AllModLoader","listMapId":[
      {"time":0,"mapId":"s0"},{"time":1,"mapId":"s1"},{"time":2,"mapId":"s2"},{"time":2.5,"mapId":"s3"},
      {"time":3,"mapId":"s4"},{"time":3.5,"mapId":"s5"},{"time":4,"mapId":"s6"}]})";
    for (const char* id : {"s0", "s1", "s2", "s3", "s4", "s5"})
        song.files.emplace_back(std::string("maps/") + id, SubStage(id));
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = true;
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_NE(Loader(), nullptr);

    // Loaded from the current entry on, five of them; the first is shown under the background.
    EXPECT_EQ(Loaded(), (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(Opponent(), "s0");
    EXPECT_EQ(Loader()->listMapId[0].map->transform()->parent(), Controller()->background->transform());
    EXPECT_TRUE(Loader()->listMapId[0].map->activeSelf());
    EXPECT_FALSE(Loader()->listMapId[1].map->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return Loader()->CurrentIndex() == 1 && !Loader()->IsSwitching(); }, 600));
    EXPECT_GT(Music(), 1.0f);
    EXPECT_EQ(Opponent(), "s1");
    ASSERT_TRUE(RunUntil([&] { return Loader()->isLoadMapDone; }, 60));
    // The shown stage before it is gone for good; the pass after the swap reached entry 5.
    EXPECT_EQ(Loaded(), (std::vector<bool>{false, true, true, true, true, true, false}));

    ASSERT_TRUE(RunUntil([&] { return Loader()->CurrentIndex() == 2 && Loader()->isLoadMapDone; }, 600));
    EXPECT_EQ(Opponent(), "s2");
    EXPECT_EQ(Loaded(), (std::vector<bool>{false, false, true, true, true, true, false}))
        << "s6 has no stage";

    ASSERT_TRUE(RunUntil([&] { return Loader()->CurrentIndex() == 6 && !Loader()->IsSwitching(); }, 900));
    EXPECT_EQ(Loader()->GetNextMap(), nullptr);
    ASSERT_TRUE(Loader()->listMapId[5].map) << "the shown stage is kept";
    EXPECT_TRUE(Loader()->listMapId[5].map->activeInHierarchy());
    EXPECT_EQ(Opponent(), "s5");
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 900));
}

// A pool of one holds only the shown stage: each switch loads the next one first, then shows it.
TEST_F(StageSwitchTest, APoolOfOneStillSwitchesToEachStage) {
    FixtureSong song;
    for (int i = 0; i < 6; ++i) song.notes.push_back({800 + 500 * i, i % 4});
    song.seconds = 4.0;
    song.stageComponents = R"({"type":"AllModLoader","mapPoolSize":1,"listMapId":[
      {"time":0,"mapId":"s0"},{"time":1,"mapId":"s1"},{"time":2,"mapId":"s2"}]})";
    for (const char* id : {"s0", "s1", "s2"})
        song.files.emplace_back(std::string("maps/") + id, SubStage(id));
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = true;
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_NE(Loader(), nullptr);
    EXPECT_EQ(Loaded(), (std::vector<bool>{true, false, false}));
    for (int index : {1, 2}) {
        ASSERT_TRUE(
            RunUntil([&] { return Loader()->CurrentIndex() == index && !Loader()->IsSwitching(); }, 600));
        EXPECT_EQ(Opponent(), "s" + std::to_string(index));
        ASSERT_TRUE(Loader()->listMapId[static_cast<std::size_t>(index)].map);
        EXPECT_TRUE(Loader()->listMapId[static_cast<std::size_t>(index)].map->activeInHierarchy());
    }
}

TEST(StageSwitchText, TheProgressIsAPlainNumber) {
    EXPECT_EQ(AllModLoader::LoadingText("storm", 0.9f), "Loading map storm - progress 90");
    EXPECT_EQ(AllModLoader::LoadingText("a", 0.0f), "Loading map a - progress 0");
    EXPECT_EQ(AllModLoader::LoadingText("a", 0.125f), "Loading map a - progress 12.5");
}

} // namespace
} // namespace game::test
