#include "game/songs/MusicPlayer.h"

#include "StageTestFiles.h"
#include "engine/core/Objects.h"
#include "game/songs/MapData.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::TempStageFolders;

class MusicPlayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Frames(1); // routine stamps restart with the frame count (see StageTestFiles.h)
        player = engine::GameObject::Create("music")->AddComponent<MusicPlayer>();
        player->onLoadMusicCompleted.Connect([this] { ++loaded; });
        player->onLoadMusicError.Connect([this] { ++errors; });
        song.id = "duet";
    }
    TempStageFolders folders;
    MusicPlayer* player = nullptr;
    Song song;
    int loaded = 0;
    int errors = 0;
};

TEST_F(MusicPlayerTest, TwoFilesReportLoadedOnceWhenTheSecondArrives) {
    // The instrumental is cached in the data folder, the vocals only packaged.
    TempStageFolders::WriteTone(folders.Data(), "duet_Inst", 1.0);
    TempStageFolders::WriteTone(folders.Packaged(), "duet_Voices", 0.5);
    player->LoadSongAudio(song, static_cast<const MapData*>(nullptr));
    EXPECT_EQ(loaded, 0);
    Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(player->isLoadedFromFiles);
    EXPECT_FALSE(player->IsAudioLoaded()); // turns false once reported
    EXPECT_NEAR(player->GetLength(), 1.0f, 1e-3f);
    player->ChangeTime(0.25f);
    EXPECT_NEAR(player->GetTime(), 0.25f, 1e-4f);
    EXPECT_NEAR(player->voiceSource->Time(), 0.25, 1e-4);
    player->Dispose();
    EXPECT_EQ(player->instSource->Clip(), nullptr);
    EXPECT_EQ(player->voiceSource->Clip(), nullptr);
}

TEST_F(MusicPlayerTest, StageClipsWithoutVocalsReportAfterAFixedStepAndKeepTheVoiceSilent) {
    auto* stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
    TempStageFolders::WriteTone(folders.Packaged(), "s_Inst", 0.5);
    TempStageFolders::WriteTone(folders.Packaged(), "s_Voices", 0.5);
    stage->musicInst = MapData::LoadStageClip("s_Inst");
    stage->musicVoice = MapData::LoadStageClip("s_Voices");
    song.hasVocal = false;
    player->LoadSongAudio(song, stage);
    EXPECT_EQ(loaded, 0);
    Frames(4);
    EXPECT_EQ(loaded, 1);
    player->Play();
    Frames(2);
    EXPECT_TRUE(player->instSource->IsPlaying());
    EXPECT_FALSE(player->voiceSource->IsPlaying());
    player->Dispose(); // the stage's clips stay where they are
    EXPECT_EQ(player->instSource->Clip(), stage->musicInst);
}

TEST_F(MusicPlayerTest, FailuresFireTheErrorOnceAndNeverReportLoaded) {
    // Missing: the request fails at once.
    player->LoadSongAudio(song, static_cast<const MapData*>(nullptr));
    EXPECT_EQ(errors, 1);
    Frames(3);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(errors, 1);

    // Present but not audio: the failure comes later and must not count as loaded.
    TempStageFolders::WriteText(folders.Data(), "MusicData/duet_Inst.ogg", "not audio");
    TempStageFolders::WriteTone(folders.Data(), "duet_Voices", 0.2);
    player->LoadSongAudio(song, static_cast<const MapData*>(nullptr));
    Frames(3);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(errors, 2);

    // A custom clip that is missing is an error too.
    player->LoadSongAudio(song, engine::audio::AudioClipPtr());
    EXPECT_EQ(errors, 3);
}

TEST_F(MusicPlayerTest, CustomClipReportsAtOnceWithoutVocalsOnThePlayersCopyOnly) {
    TempStageFolders::WriteTone(folders.Packaged(), "mine", 0.3);
    player->LoadSongAudio(song, MapData::LoadStageClip("mine"));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(player->isLoadReported);
    EXPECT_FALSE(player->song->hasVocal);
    EXPECT_TRUE(song.hasVocal);
}

TEST_F(MusicPlayerTest, AScheduledStartThatIsMovedStartsWhereTheMusicWaitsAndBothTracksTogether) {
    TempStageFolders::WriteTone(folders.Packaged(), "duet_Inst", 3.0);
    TempStageFolders::WriteTone(folders.Packaged(), "duet_Voices", 3.0);
    song.hasVocal = true;
    player->LoadSongAudio(song, static_cast<const MapData*>(nullptr));
    Frames(3);
    ASSERT_EQ(loaded, 1);
    player->ChangeTime(1.0f);
    player->PlayScheduled(0.5);
    Frames(12); // 0.2 s: still waiting
    EXPECT_FALSE(player->IsClockRunning());
    // Moved: now due half a second from here, still from 1 s into the song.
    player->PlayScheduled(0.5);
    Frames(29);
    EXPECT_FALSE(player->IsClockRunning());
    EXPECT_FLOAT_EQ(player->GetTime(), 1.0f);
    Frames(3); // 32 frames = 0.5333 s after the move
    EXPECT_TRUE(player->IsClockRunning());
    EXPECT_NEAR(player->GetTime(), 1.0f + (32.0f / 60.0f - 0.5f), 1e-4f);
    EXPECT_EQ(player->voiceSource->TimeSamples(), player->instSource->TimeSamples());
    // A start asked for while the music runs changes nothing.
    const float before = player->GetTime();
    player->PlayScheduled(0.5);
    Frames(1);
    EXPECT_NEAR(player->GetTime(), before + 1.0f / 60.0f, 1e-4f);
}

} // namespace
} // namespace game
