// The loading sequence in the real "Game" scene: which stage is taken (a preload, a custom choice),
// and a chart without a usable tempo.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "game/songs/MapPreload.h"

#include <gtest/gtest.h>
#include <limits>

namespace game::test {
namespace {

class GameLoadingTest : public GameSceneTest {
protected:
    FixtureSong OneNote(int bpm = 120) {
        FixtureSong song;
        song.notes = {{1000, 0}};
        song.seconds = 3.0;
        song.bpm = bpm;
        return song;
    }
    bool Loaded() {
        return RunUntil([this] { return Controller() && Controller()->IsLoadDone(); }, 300);
    }
};

TEST_F(GameLoadingTest, APreloadedStageIsTakenOnlyForItsOwnSong) {
    struct Case {
        std::string preloadId;
        bool taken;
    } const cases[] = {{SONG_ID, true}, {std::string("remix-") + SONG_ID, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preloadId);
        WriteSong(OneNote());
        engine::GameObject* preload = MapData::LoadTemplate(SONG_ID)->Instantiate();
        preload->name = "preloaded stage";
        engine::DontDestroyOnLoad(preload);
        preload->SetActive(false);
        MapPreload::mapPreload = preload;
        MapPreload::mapPreloadId = c.preloadId;
        StartSong();
        ASSERT_TRUE(Loaded());
        const std::string& used = Controller()->mapData->gameObject()->name;
        EXPECT_EQ(used.rfind("preloaded stage", 0) == 0, c.taken) << used;
        EXPECT_FALSE(MapPreload::mapPreload);
        EXPECT_TRUE(MapPreload::mapPreloadId.empty());
        engine::Destroy(preload);
    }
}

TEST_F(GameLoadingTest, ACustomStageOfAnUnknownSongFallsBackToTheSongsOwnAndIsForgotten) {
    WriteSong(OneNote());
    auto& prefs = engine::store::PreferenceStore::Default();
    prefs.SetString("MAP-InUseCharacter", "no-such-song");
    StartSong();
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(Controller()->isUseCustomMap);
    EXPECT_EQ(Controller()->mapData->gameObject()->name.rfind(SONG_ID, 0), 0u);
    EXPECT_FALSE(prefs.HasKey("MAP-InUseCharacter"));
    EXPECT_TRUE(RunUntilPlaying());
}

TEST_F(GameLoadingTest, AChartWithoutATempoStillPlaysWithoutFocusSwitchesOrAStartZoom) {
    WriteSong(OneNote(0));
    StartSong();
    ASSERT_TRUE(Loaded());
    GameController* gc = Controller();
    EXPECT_EQ(gc->focusInterval, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_FALSE(gc->isFocusLocked); // the start zoom ended at once
    EXPECT_FLOAT_EQ(gc->mainCamera->orthographicSize, gc->baseCameraSize);
    EXPECT_TRUE(RunUntil([gc] { return gc->missCount == 1; }, 400));
}

} // namespace
} // namespace game::test
