/*
 * Drives the controller that loads a song, hands out its notes, ticks the beat and decides when
 * the song is over. A fake host records what the controller asks of the game, and a counting
 * component stands in for a singer that bobs to the beat. Some tests fill levelData by hand to
 * check note handling alone, while others write a chart and tones to temporary folders and go
 * through Init, LoadMusic and a few frames. Timing checks step the engine by frames of 1/60 s.
 */
#include "game/songs/MusicController.h"

#include "ChartTestSupport.h"
#include "StageTestFiles.h"
#include "engine/core/Objects.h"
#include "game/songs/MapData.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::Box;
using test::TempStageFolders;

// Keeps the requests in lists instead of acting on them, so a test can check both the values and
// how often they came. With stage left null, the controller runs without any stage data.
struct FakeHost : IMusicHost {
    std::vector<float> skips;
    std::vector<int> starts;
    int musicErrors = 0;
    MapData* stage = nullptr;
    void SkipTime(float seconds) override { skips.push_back(seconds); }
    void startGame(int kind) override { starts.push_back(kind); }
    void OnMusicLoadError() override { ++musicErrors; }
    MapData* GetMapData() const override { return stage; }
};

struct Bobber : engine::Component, ITickable {
    int ticks = 0;
    void Tick(int) override { ++ticks; }
};

// A long-form chart at 120 bpm with player notes at the given seconds.
std::string ChartAt(std::initializer_list<int> milliseconds, int bpm = 120) {
    std::string notes;
    // A comma goes before every entry but the first: {500, 1000} becomes "[500,1,0],[1000,1,0]".
    for (int ms : milliseconds) notes += (notes.empty() ? "" : ",") + ("[" + std::to_string(ms) + ",1,0]");
    return R"({"song":{"bpm":)" + std::to_string(bpm) +
           R"(,"speed":1,"notes":[{"mustHitSection":true,"sectionNotes":[)" + notes + "]}]}}";
}

class MusicControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Frames(1); // routine stamps restart with the frame count (see StageTestFiles.h)
        music = engine::GameObject::Create("music")->AddComponent<MusicController>();
        // The chart and audio names written by LoadSong follow from this id.
        song.id = "song";
    }
    // Loads the chart "Level/song" and the files song_Inst / song_Voices of `seconds`.
    void LoadSong(double seconds, const std::string& chart, const MusicSongContext& context = {}) {
        // The files have to exist before the controller goes looking for them. LoadMusic is given
        // the controller's own copy, which Init may have changed, and the frames afterwards let
        // the audio requests finish.
        TempStageFolders::WriteText(folders.Packaged(), "Level/song.json", chart);
        TempStageFolders::WriteTone(folders.Packaged(), "song_Inst", seconds);
        TempStageFolders::WriteTone(folders.Packaged(), "song_Voices", seconds);
        music->Init(song, &host, context);
        music->LoadMusic(music->currentSong);
        Frames(3);
    }
    TempStageFolders folders;
    FakeHost host;
    MusicController* music = nullptr;
    Song song;
};

TEST_F(MusicControllerTest, HandsOutEachNoteOnceWhenItIsDue) {
    music->levelData = std::make_shared<LevelData>();
    music->levelData->boxes = {Box(5.0f, 0), Box(5.01f, 1), Box(7.0f, 2)};
    // A note is due from exactly its own time: nothing at 4.99, the first note at 5.0.
    EXPECT_EQ(music->GetNextNote(4.99f), nullptr);
    BoxBaseData* first = music->GetNextNote(5.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->note_id, 0);
    EXPECT_TRUE(first->isGenerate);
    EXPECT_EQ(music->GetNextNote(5.0f), nullptr); // the next one is at 5.01
    EXPECT_EQ(music->currentNoteIndex, 1);
    music->SkipNoteToTime(6.0f);
    EXPECT_EQ(music->currentNoteIndex, 2);
    EXPECT_EQ(music->GetNoteByTime(5.0f, 2), nullptr); // every note here is an opponent note
    EXPECT_EQ(music->GetNoteByTime(5.0f, 1)->note_id, 1);
    // Seeking back to 5.0 lands on the note at 5.01, not on the one at exactly 5.0. Its isGenerate
    // must be off so that it can be handed out again.
    music->DebugSeekNoteToTime(5.0f);
    EXPECT_EQ(music->currentNoteIndex, 1);
    EXPECT_FALSE(music->levelData->boxes[1].isGenerate);
    // Two notes are overdue at 100 s, but each call gives only one, in chart order.
    EXPECT_EQ(music->GetNextNote(100.0f)->note_id, 1);
}

TEST_F(MusicControllerTest, PoolSizeByTag) {
    music->levelData = std::make_shared<LevelData>();
    EXPECT_EQ(music->GetMaxNoteByTag("bomb", -1, 1.0f), 2); // no chart, no note of the tag
    music->levelData->boxes = {Box(0.0f, 0, 0, "bomb"), Box(0.5f, 1, 0, "bomb"),  Box(0.9f, 2, 1.0f, "bomb"),
                               Box(3.0f, 3, 0, "bomb"), Box(3.1f, 3, 0, "other"), Box(3.2f, 0, 0, "bomb")};
    // The expected size is one more than the largest group of matching notes within the window,
    // with 2 as the smallest answer seen. For filter 0 the group is 3.0 and 3.2, whose ids are 3
    // and 0, so 2 + 1 = 3. The "other" note at 3.1 lies between them and is not counted. Filter 5
    // matches nothing and gives 2.
    struct Case {
        int filter;
        float window;
        int expected;
    } cases[] = {{-1, 1.0f, 4}, // 0, 0.5 and 0.9 lie within 1 s of the first note
                 {-1, 0.3f, 3}, // 3.0 and 3.2
                 {1, 1.0f, 2},
                 {0, 1.0f, 3},
                 {5, 1.0f, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(music->GetMaxNoteByTag("bomb", c.filter, c.window), c.expected) << c.filter;
}

TEST_F(MusicControllerTest, LoadStartsThePlayOnceAndFitsTheRange) {
    song.startTime = 0.5f;
    song.endTime = 9.0f;
    LoadSong(2.0, ChartAt({500, 1000}));
    EXPECT_EQ(music->levelData->numNote, 2);
    EXPECT_EQ(music->bpm, 120);
    // One entry means that the play was started once, although the instrumental and the vocals
    // arrive as two files.
    EXPECT_EQ(host.starts, std::vector<int>{1});
    EXPECT_EQ(host.skips, std::vector<float>{0.5f});
    EXPECT_TRUE(music->canStartGame);
    // The total runs to the end of the range and does not subtract the start of 0.5 s, which would
    // give 1.5.
    EXPECT_NEAR(music->totalTimePlay, 2.0f, 1e-3f);
    EXPECT_NEAR(music->currentSong.endTime, 2.0f, 1e-3f); // cut to the audio
    EXPECT_EQ(song.endTime, 9.0f);                        // the catalogue's song is untouched
}

TEST_F(MusicControllerTest, PracticeRangeNeedsAnEndAfterTheStart) {
    song.endTime = 50.0f;
    MusicSongContext practice;
    practice.startTimeCustom = 30;
    practice.endTimeCustom = 20;
    music->context = practice;
    // The custom start of 30 is used, but the custom end of 20 lies before it and is dropped, so
    // the song's own end of 50 stays.
    music->ApplySongTimeRange(song);
    EXPECT_EQ(music->currentSong.startTime, 30.0f);
    EXPECT_EQ(music->currentSong.endTime, 50.0f);
}

TEST_F(MusicControllerTest, MissingAudioTakesTheErrorPathAndNeverStarts) {
    // The chart is present, so the error can only come from the missing audio.
    TempStageFolders::WriteText(folders.Packaged(), "Level/song.json", ChartAt({500}));
    music->Init(song, &host, {});
    music->LoadMusic(music->currentSong);
    Frames(3);
    EXPECT_EQ(host.musicErrors, 1);
    EXPECT_TRUE(host.starts.empty());
    EXPECT_FALSE(music->canStartGame);
}

TEST_F(MusicControllerTest, OnlyTheGamesCopyLearnsTheStagesVocals) {
    auto* stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
    host.stage = stage;
    TempStageFolders::WriteText(folders.Packaged(), "Level/song.json", ChartAt({500}));
    TempStageFolders::WriteTone(folders.Packaged(), "inst_only", 1.0);
    // The stage gets an instrumental but no vocals, and the song's own audio files are not
    // written. The start checked below can therefore only come from the stage's clip.
    stage->musicInst = MapData::LoadStageClip("inst_only");
    music->Init(song, &host, {});
    EXPECT_FALSE(music->currentSong.hasVocal);
    EXPECT_TRUE(song.hasVocal);
    music->LoadMusic(music->currentSong);
    Frames(3);
    EXPECT_EQ(host.starts, std::vector<int>{1});

    // A stage without clips leaves the flag alone: the song's two files are then played.
    stage->musicInst.reset();
    // Init begins again from the catalogue's song, so the false left by the first run does not
    // carry over.
    music->Init(song, &host, {});
    EXPECT_TRUE(music->currentSong.hasVocal);
}

TEST_F(MusicControllerTest, SongEndsOnTheFirstFrameAtTheLimitAndStopsNotesASecondBefore) {
    LoadSong(2.0, ChartAt({500}));
    music->PlayMusic();
    const float dt = 1.0f / 60.0f;
    // For a song of 2 s this is 2 - 0.0333 - 0.1 = 1.8667 s, so notes must stop once the clock
    // passes 0.8667 s.
    const float limit = 2.0f - 2 * dt - 0.1f;
    bool notesStoppedInTime = true;
    int endedFrames = 0;
    float endClock = -1;
    // The cap of 200 frames, about 3.3 s, ends the loop even if the song never reports its end.
    for (int frame = 0; frame < 200 && endedFrames == 0; ++frame) {
        Frames(1);
        // The clock is read before CheckEndSong(), because ending the song stops the music.
        float clock = music->GetCurrentTimePlay();
        bool ended = music->CheckEndSong();
        // Together the two checks pin the cutoff from both sides: no notes after it, and no early
        // stop before or at it.
        if (clock > limit - 1.0f && music->CanGenerateNextNote()) notesStoppedInTime = false;
        if (clock <= limit - 1.0f && !music->CanGenerateNextNote()) notesStoppedInTime = false;
        if (ended) {
            ++endedFrames;
            endClock = clock;
        } else {
            EXPECT_LT(clock, limit);
        }
    }
    EXPECT_TRUE(notesStoppedInTime);
    ASSERT_EQ(endedFrames, 1);
    EXPECT_GE(endClock, limit);
    EXPECT_LT(endClock, limit + dt + 1e-4f);
    EXPECT_FALSE(music->musicPlayer->instSource->IsPlaying());
}

TEST_F(MusicControllerTest, BeatsTickOnTheSongClockAndOnTheSceneClockBeforeIt) {
    auto* bob = engine::GameObject::Create("bob")->AddComponent<Bobber>();
    music->Add(bob->gameObject());
    LoadSong(3.0, ChartAt({500}));
    // Before the music: the scene clock, 1.3 s since the scene began.
    music->sceneStartTime = engine::Time::time() - 1.3 + 1.0 / 60.0;
    music->nextIdleBeat = 2;
    Frames(1);
    EXPECT_EQ(bob->ticks, 1);
    EXPECT_EQ(music->nextIdleBeat, 3);

    // Cleared so that the count below holds only ticks from the song clock: one past 0.225 s and
    // one past 0.725 s, with the next not due until 1.225 s.
    bob->ticks = 0;
    music->PlayMusic();
    Frames(60); // 1 s of music at 120 bpm; ticks once past 0.225 s, then every half beat mark
    EXPECT_EQ(bob->ticks, 2);
    EXPECT_EQ(music->nextSongBeat, 2);
    music->ChangeBPM(0); // ignored
    music->ChangeBPM(240);
    EXPECT_EQ(music->nextSongBeat, 0);
    // Written straight to the field, since ChangeBPM ignores 0.
    music->bpm = 0; // no tempo: no ticks, no division
    bob->ticks = 0;
    Frames(30);
    EXPECT_EQ(bob->ticks, 0);
}

TEST_F(MusicControllerTest, NoteDueOffsetAndStarsWithoutMusic) {
    auto* stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
    stage->noteMappingData = std::make_shared<NoteMappingData>();
    stage->noteMappingData->dataOffsetTime = 20;
    host.stage = stage;
    TempStageFolders::WriteText(folders.Packaged(), "Level/song.json", ChartAt({500}));
    MusicSongContext context;
    context.noteDelayMs = 30;
    music->Init(song, &host, context);
    // The player's delay of 30 ms and the stage mapping's 20 ms add up to one of the 0.05 terms,
    // for a total of 0.275 s. No audio is loaded, so the offset must not depend on it.
    EXPECT_NEAR(music->GetNoteDueOffset(), 0.175f + 0.05f + 0.05f, 1e-6f);
    EXPECT_EQ(music->GetGameStarByNotePass(0), 0);
}

} // namespace
} // namespace game
