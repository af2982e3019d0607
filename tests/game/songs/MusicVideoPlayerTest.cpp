// The music player of a stage with a streamed video, against a stand-in video: the length rules,
// a second ready report, and what a stream that never starts (or fails) does to the song, with and
// without the song's own audio.
#include "game/songs/MusicVideoPlayer.h"

#include "StageTestFiles.h"
#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/songs/MapData.h"
#include "game/songs/StageVideo.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::TempStageFolders;

class FakeVideo : public engine::Component, public StageVideo {
public:
    ENGINE_COMPONENT(FakeVideo)
    double time = 0, length = 0;
    bool playing = false;
    int prepares = 0, seeks = 0;
    void PrepareStream() override { ++prepares; }
    void PlayVideo() override { playing = true; }
    void PauseVideo() override { playing = false; }
    void SeekVideo(double seconds) override {
        ++seeks;
        time = seconds;
        onSeekCompleted.Emit();
    }
    double VideoTime() const override { return time; }
    double VideoLength() const override { return length; }
    bool IsVideoPlaying() const override { return playing; }
    void SetVideoSpeed(float) override {}
    void SetVideoSound(bool) override {}
    void SetLoadingIndicator(bool) override {}
};

class MusicVideoPlayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Frames(1);
        loaded = errors = 0;
        stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
        engine::GameObject* videoObject = engine::GameObject::Create("video", stage->transform());
        video = videoObject->AddComponent<FakeVideo>();
        stage->videoPlayer = videoObject;
        player = engine::GameObject::Create("music")->AddComponent<MusicVideoPlayer>();
        player->onLoadMusicCompleted.Connect([this] { ++loaded; });
        player->onLoadMusicError.Connect([this] { ++errors; });
        song.id = "clip";
        song.hasVocal = false;
    }
    void TearDown() override {
        GameConfig::ResetToDefaults();
        EngineTest::TearDown();
    }
    void WithOwnAudio() {
        TempStageFolders::WriteTone(folders.Packaged(), "clip_Inst", 1.0);
        stage->musicInst = MapData::LoadStageClip("clip_Inst");
        stage->isYoutubeVideoOnly = true;
    }
    TempStageFolders folders;
    MapData* stage = nullptr;
    FakeVideo* video = nullptr;
    MusicVideoPlayer* player = nullptr;
    Song song;
    int loaded = 0, errors = 0;
};

TEST_F(MusicVideoPlayerTest, LengthIsThePartOfTheVideoThatCountsAsTheSong) {
    struct Case {
        double length;
        int start, end;
        float expected;
    };
    const Case cases[] = {
        {100, 0, 0, 100}, // to the end
        {100, 10, 0, 90},
        {100, 10, 200, 90}, // an end past the video's is the video's
        {100, 10, 60, 50},
    };
    player->LoadSongAudio(song, stage);
    for (const Case& c : cases) {
        video->length = c.length;
        video->startTime = c.start;
        video->endTime = c.end;
        EXPECT_FLOAT_EQ(player->GetLength(), c.expected) << c.start << "-" << c.end;
    }
}

TEST_F(MusicVideoPlayerTest, TheStreamIsTheClockOnceReadyAndASecondReadyDoesNothing) {
    video->startTime = 12;
    player->LoadSongAudio(song, stage);
    EXPECT_EQ(video->prepares, 1);
    EXPECT_FALSE(player->IsAudioLoaded());
    video->onReadyToStart.Emit();
    video->onReadyToStart.Emit();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(video->seeks, 1);
    EXPECT_DOUBLE_EQ(video->time, 12.0); // positioned at the song's start in the video
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
    player->SetVolume(false, 0.1f); // no source of the song's own is touched
    EXPECT_FALSE(player->IsClockRunning());
    player->Play();
    Frames(1);
    EXPECT_TRUE(video->playing);
    EXPECT_TRUE(player->IsClockRunning());
    video->time = 14.5;
    EXPECT_FLOAT_EQ(player->GetTime(), 2.5f);
}

TEST_F(MusicVideoPlayerTest, AStreamThatNeverStartsNeverLeavesTheSongOnAStandingClock) {
    // With the song's own audio the song starts without the stream; with the stream as its only
    // sound it takes the failed-load road instead of waiting on a time that never moves.
    struct Case {
        bool ownAudio;
        bool loadError; // the stream says so, rather than the wait running out
        int loaded, errors;
    };
    const Case cases[] = {{true, false, 1, 0}, {true, true, 1, 0}, {false, false, 0, 1}, {false, true, 0, 1}};
    for (const Case& c : cases) {
        // Each case on an engine of its own.
        TearDown();
        SetUp();
        GameConfig::TIME_VIDEO_LOAD = 0.2f;
        if (c.ownAudio) WithOwnAudio();
        player->LoadSongAudio(song, stage);
        if (c.loadError) video->onLoadError.Emit();
        Frames(30);
        EXPECT_EQ(loaded, c.loaded) << c.ownAudio << c.loadError;
        EXPECT_EQ(errors, c.errors) << c.ownAudio << c.loadError;
        EXPECT_TRUE(player->isStreamReadyToStart);
        EXPECT_EQ(player->isStreamLoadError, c.loadError);
    }
}

} // namespace
} // namespace game
