// The loading sequence in the real "Game" scene: which stage is taken (a preload, a custom choice),
// the characters a custom stage shows, and a chart without a usable tempo.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/store/FileIO.h"
#include "engine/store/PreferenceStore.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapPreload.h"

#include <gtest/gtest.h>
#include <limits>

namespace game::test {
namespace {

// Writes a short song, sets up a preload or a stored stage choice, starts the real scene and waits
// until the controller reports loading done. The tests then read the stage the controller holds,
// telling candidates apart by the start of the object's name.
class GameLoadingTest : public GameSceneTest {
protected:
    // One note at 1 s in a 3 s song keeps loading tests short; a bpm of 0 makes the chart without
    // a tempo.
    FixtureSong OneNote(int bpm = 120) {
        FixtureSong song;
        song.notes = {{1000, 0}};
        song.seconds = 3.0;
        song.bpm = bpm;
        return song;
    }
    bool Loaded() {
        // There may be no controller yet while the scene comes up, so the null test must come
        // first.
        return RunUntil([this] { return Controller() && Controller()->IsLoadDone(); }, 300);
    }
};

TEST_F(GameLoadingTest, APreloadedStageIsTakenOnlyForItsOwnSong) {
    struct Case {
        std::string preloadId;
        bool taken;
    } const cases[] = {{SONG_ID, true}, {std::string("remix-") + SONG_ID, false}};
    // The second id ends with the real song id, so a match on part of the id would wrongly take
    // the preload.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preloadId);
        WriteSong(OneNote());
        engine::GameObject* preload = MapData::LoadTemplate(SONG_ID)->Instantiate();
        // The name is the mark that later shows whether the game used this object or loaded its
        // own.
        preload->name = "preloaded stage";
        // Starting the song changes scenes, which would otherwise destroy the preload before the
        // game could look at it.
        engine::DontDestroyOnLoad(preload);
        preload->SetActive(false);
        MapPreload::mapPreload = preload;
        // Object and id form a pair: the object is used only if the id equals the song being
        // started.
        MapPreload::mapPreloadId = c.preloadId;
        StartSong();
        ASSERT_TRUE(Loaded());
        const std::string& used = Controller()->mapData->gameObject()->name;
        // rfind with position 0 is a starts-with test, so a suffix on an instantiated copy's name
        // does no harm.
        EXPECT_EQ(used.rfind("preloaded stage", 0) == 0, c.taken) << used;
        // Emptied whether the preload was taken or refused, so it cannot reach a later song.
        EXPECT_FALSE(MapPreload::mapPreload);
        EXPECT_TRUE(MapPreload::mapPreloadId.empty());
        // The object survives scene changes, so each pass has to remove its own.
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
    // The bad choice is erased from the preferences, so later songs do not try it again.
    EXPECT_FALSE(prefs.HasKey("MAP-InUseCharacter"));
    EXPECT_TRUE(RunUntilPlaying());
}

TEST_F(GameLoadingTest, TheWeekSelectionsPreloadIsTheStageTheGameStartsWith) {
    WriteSong(OneNote());
    LevelController* level = LevelController::Instance();
    bool ready = false;
    // The flag copies the callback's result, so a load that ends in failure also runs into the
    // time limit below.
    level->LoadMapData(false, [&](bool loaded) { ready = loaded; });
    ASSERT_TRUE(RunUntil([&] { return ready; }, 240));
    ASSERT_EQ(MapPreload::mapPreloadId, SONG_ID);
    engine::GameObject* preloaded = MapPreload::mapPreload.Get();
    ASSERT_NE(preloaded, nullptr);
    preloaded->name = "week selection preload"; // marks what the game copies
    StartSong();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Controller()->mapData->gameObject()->name.rfind("week selection preload", 0), 0u);
    EXPECT_TRUE(RunUntilPlaying());
}

TEST_F(GameLoadingTest, ACustomStageShowsTheSongStagesCharactersInItsOwnPlaces) {
    WriteSong(OneNote());
    // A stage of another song, its hero farther right and drawn at half the selection scale.
    ASSERT_TRUE(engine::store::WriteFileAtomic(
        base_ / "packaged" / "maps" / "other-stage.json",
        R"({"name":"other-stage","components":[{"type":"MapData",)"
        R"("characters":{"myPlayer":"hero","opPlayer":"rival"},"noteDatas":["Level/gc-fixture"]}],)"
        R"("children":[{"name":"rival","position":{"x":-2,"y":0,"z":0},"components":[{"type":"Character"}],)"
        R"("children":[{"name":"sprite"}]},)"
        R"({"name":"hero","position":{"x":3,"y":-1,"z":0},)"
        R"("components":[{"type":"Character","characterSelectionScale":2,"icon":"sprites/healthbar/icon_opponent.png"}],)"
        R"("children":[{"name":"sprite"}]}]})"));
    LevelController* level = LevelController::Instance();
    Song other;
    other.id = "other-stage";
    level->songData->listSong.push_back(other);
    // The stage's id must be in the prepared song list before the song starts; otherwise the
    // choice would be dropped as in the unknown-song test.
    level->PrepareListSong();
    engine::store::PreferenceStore::Default().SetString("MAP-InUseCharacter", "other-stage");
    StartSong();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Controller()->isUseCustomMap);
    MapData* stage = Controller()->mapData.Get();
    EXPECT_EQ(stage->gameObject()->name.rfind("other-stage", 0), 0u);
    Singer* hero = stage->myPlayer.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->icon, "sprites/healthbar/icon_hero.png") << "the song stage's hero look";
    EXPECT_EQ(hero->tag, "fixture");
    EXPECT_TRUE(hero->isHeroPrefab);
    // Measured from the stage's own position, so the check holds wherever the stage is put; the 3
    // and -1 are the hero's place in the file above.
    EXPECT_NEAR(hero->GetFootPosition().x, stage->transform()->position().x + 3.0f, 1e-4f)
        << "in its own place";
    EXPECT_NEAR(hero->GetFootPosition().y, stage->transform()->position().y - 1.0f, 1e-4f);
    // Scaled by the selection ratio (1 / 2) and turned, as the two arts face opposite ways.
    EXPECT_FLOAT_EQ(hero->transform()->localScale().x, -0.5f);
    EXPECT_FLOAT_EQ(hero->transform()->localScale().y, 0.5f);
    EXPECT_TRUE(hero->gameObject()->activeSelf());
    EXPECT_TRUE(RunUntilPlaying());
}

TEST_F(GameLoadingTest, AChartWithoutATempoStillPlaysWithoutFocusSwitchesOrAStartZoom) {
    WriteSong(OneNote(0));
    StartSong();
    ASSERT_TRUE(Loaded());
    GameController* gc = Controller();
    // An infinite interval never elapses, so no focus switch falls due.
    EXPECT_EQ(gc->focusInterval, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_FALSE(gc->isFocusLocked); // the start zoom ended at once
    EXPECT_FLOAT_EQ(gc->mainCamera->orthographicSize, gc->baseCameraSize);
    // The single note goes by untouched and counts as a miss, which proves the chart still scrolls
    // without a tempo.
    EXPECT_TRUE(RunUntil([gc] { return gc->missCount == 1; }, 400));
}

} // namespace
} // namespace game::test
