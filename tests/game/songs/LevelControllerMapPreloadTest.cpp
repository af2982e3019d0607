// The stage preload of the week selection, with the packaged stages.

#include "LevelControllerTestSupport.h"
#include "engine/core/Objects.h"
#include "game/core/audio/AudioManager2.h"
#include "game/songs/MapData.h"
#include "game/songs/MapPreload.h"

#include <optional>

namespace game::test {
namespace {

class MapPreloadTest : public LevelControllerTest {
protected:
    void TearDown() override {
        MapPreload::mapPreload.Reset();
        MapPreload::mapPreloadId.clear();
        LevelControllerTest::TearDown();
    }
    // Two weeks: the packaged tutorial, then a song whose stage is not packaged with the game.
    LevelController* CreateWeeks() {
        auto catalogue = Catalogue({{"tutorial", 0}, {"downloaded-song", 1}});
        catalogue->listSong[0].isIncludeInBuild = true;
        catalogue->listSong[1].isIncludeInBuild = false;
        return Create(catalogue);
    }
    // Runs LoadMapData and steps until it calls back; the answer, or none after `maxFrames`.
    std::optional<bool> Preload(LevelController* controller, bool music, int maxFrames = 240) {
        std::optional<bool> answer;
        controller->LoadMapData(music, [&](bool loaded) { answer = loaded; });
        for (int f = 0; f < maxFrames && !answer; ++f) Frames(1);
        return answer;
    }
};

TEST_F(MapPreloadTest, ThePackagedStageOfTheWeeksFirstSongIsKeptForTheGame) {
    LevelController* controller = CreateWeeks();
    controller->currentWeek = 0;
    std::optional<bool> answer;
    controller->LoadMapData(false, [&](bool loaded) { answer = loaded; });
    Frames(30);
    EXPECT_FALSE(answer.has_value()) << "the preload waits a second first";
    for (int f = 0; f < 120 && !answer; ++f) Frames(1);
    ASSERT_EQ(answer, true);
    EXPECT_EQ(MapPreload::mapPreloadId, "tutorial");
    ASSERT_TRUE(MapPreload::mapPreload);
    ASSERT_NE(MapPreload::mapPreload->GetComponent<MapData>(), nullptr);
    ASSERT_TRUE(MapPreload::mapPreload->GetComponent<MapData>()->musicInst);

    // Asked again for the same week: answered at once, and with the week selection up the stage's
    // instrumental becomes the menu music.
    LevelController::isWeekSelectionActive = [] { return true; };
    answer.reset();
    controller->LoadMapData(true, [&](bool loaded) { answer = loaded; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(AudioManager2::Instance()->GetBgmClip(),
              MapPreload::mapPreload->GetComponent<MapData>()->musicInst);
}

TEST_F(MapPreloadTest, AStageThatIsNotPackagedIsNotPreloadedAndAWeekWithoutSongsNeedsNone) {
    LevelController* controller = CreateWeeks();
    controller->currentWeek = 0;
    ASSERT_EQ(Preload(controller, false), true);
    controller->currentWeek = 1;
    EXPECT_EQ(Preload(controller, false), false);
    EXPECT_FALSE(MapPreload::mapPreload) << "the other week's stage is dropped";
    EXPECT_TRUE(MapPreload::mapPreloadId.empty());

    controller->currentWeek = 7;
    std::optional<bool> answer;
    controller->LoadMapData(false, [&](bool loaded) { answer = loaded; });
    EXPECT_EQ(answer, true);
}

TEST_F(MapPreloadTest, APreloadForAnotherWeekReplacesTheRunningOne) {
    LevelController* controller = CreateWeeks();
    controller->currentWeek = 1;
    int firstAnswers = 0;
    controller->LoadMapData(false, [&](bool) { ++firstAnswers; });
    Frames(10);
    controller->currentWeek = 0;
    EXPECT_EQ(Preload(controller, false), true);
    Frames(120);
    EXPECT_EQ(firstAnswers, 0) << "the replaced preload never answers";
    EXPECT_EQ(MapPreload::mapPreloadId, "tutorial");
}

} // namespace
} // namespace game::test
