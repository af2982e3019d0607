// A stage's chart events in the real game scene: the timeline fires at the song's times, the
// stage and the camera move, slow motion slows the game and its music together, and seeking and
// skipping replay what belongs before the new time.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/PreGameOverController.h"
#include "game/gameplay/events/DataEventHandler.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/gameplay/events/TimeMusicTrigger.h"
#include "game/screens/PauseScreen.h"
#include "game/songs/LevelController.h"
#include "game/songs/TextAnimation.h"

#include <gtest/gtest.h>
#include <set>

namespace game::test {
namespace {

// Items answer the keys of the events file; the file says when.
const char* EVENT_STAGE = R"({"type":"DataEventHandler","eventJsonV2":"events/fixture","listNoteEvents":[
  {"noteID":-1,"noteTag":"Add Camera Zoom--","eventName":"Add Camera Zoom","eventType":2,"mustHitSection":true},
  {"noteID":-1,"noteTag":"Set Cam Zoom-2-0","eventName":"Set Cam Zoom","eventType":2,"mustHitSection":true,
   "eventData1":"2","eventData2":"0"},
  {"noteID":-1,"noteTag":"Set Cam Zoom-x-0","eventName":"Set Cam Zoom","eventType":2,"mustHitSection":true,
   "eventData1":"x","eventData2":"0"},
  {"noteID":-1,"noteTag":"Slow-1-","eventName":"Slow","eventType":2,"mustHitSection":true,
   "onTrigger":["SetSlowMotionInTime 1"]}]})";

// Each entry is a time in milliseconds followed by events given as name, first value, second
// value. A stage item answers an entry when its noteTag is those three joined by dashes: "Set Cam
// Zoom","2","0" meets "Set Cam Zoom-2-0", and two empty values leave "Add Camera Zoom--". A change
// to a name or value here needs the same change in the tag in EVENT_STAGE.
const char* EVENTS = R"({"song":{"events":[
  [1000,[["Add Camera Zoom","",""]]],
  [2000,[["Set Cam Zoom","2","0"]]],
  [2500,[["Set Cam Zoom","x","0"]]],
  [3000,[["Slow","1",""]]]]}})";

// Ten notes 400 ms apart, from 1000 to 4600 ms, with lanes cycling 0 to 3. They run before,
// through and after the slow second that starts at 3 s, so hits can be compared in and out of it.
FixtureSong EventSong() {
    FixtureSong song;
    for (int i = 0; i < 10; ++i) song.notes.push_back({1000 + 400 * i, i % 4});
    song.seconds = 6.5;
    song.stageComponents = EVENT_STAGE;
    song.files = {{"events/fixture", EVENTS}};
    return song;
}

// Counts its firings.
struct CountingTrigger : DoTrigger {
    ENGINE_COMPONENT(CountingTrigger)
    int fired = 0;
    void Trigger() override { ++fired; }
};

class ChartEventsInPlayTest : public GameSceneTest {
protected:
    // Tests compare this with baseMapScale, as the zoom events set multiples of the stage's own
    // scale and not absolute sizes.
    float StageScale() const { return Controller()->mapData->transform()->localScale().x; }
    float Music() const { return Controller()->musicController->GetCurrentTimePlay(); }
};

TEST_F(ChartEventsInPlayTest, TheTimelineZoomsTheStageAndSlowsGameAndMusicTogether) {
    WriteSong(EventSong());
    GameConfig::IS_AUTO_PLAY = true;
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    ASSERT_NE(DataEventHandler::ins.Get(), nullptr);
    // One runtime entry for each time in the events file, including the zoom whose level does not
    // read: that entry is loaded and has no effect when it fires.
    EXPECT_EQ(DataEventHandler::ins->listNoteEventsDataRuntime().size(), 4u);
    std::vector<std::pair<float, float>> hits;
    // Pairs each note's start time with the music time at its hit. The pairs are checked only
    // after the song has ended.
    gc->onTouchBox.Connect(
        [gc, &hits](BoxBase* box) { hits.emplace_back(box->noteStartTime, gc->TouchMusicTime()); });
    const float base = gc->baseMapScale;
    ASSERT_GT(base, 0.0f);

    // An empty zoom takes its defaults: 1 + 0.015 - 0.03 / 1.03 of the base, over one beat.
    ASSERT_TRUE(RunUntil([&] { return Music() > 1.0f + gc->musicController->timePerBeat + 0.05f; }, 600));
    // 0.03 / 1.03 is 0.02913, and 1.015 - 0.02913 gives 0.98587.
    EXPECT_NEAR(StageScale(), 0.98587f * base, 1e-4f);
    // The second value of this zoom is 0, so it has no duration and the full scale of 2 is there
    // 0.05 s after the event.
    ASSERT_TRUE(RunUntil([&] { return Music() > 2.05f; }, 600));
    EXPECT_NEAR(StageScale(), 2.0f * base, 1e-4f);
    // A level that does not read is no zoom at all (read as 0 it would flip the stage).
    ASSERT_TRUE(RunUntil([&] { return Music() > 2.55f; }, 600));
    EXPECT_NEAR(StageScale(), 2.0f * base, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return Music() > 3.05f; }, 600));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(gc->IsSlowMotion());
    const float slowStart = Music();
    Frames(30); // half a second of frames
    // Thirty frames at half speed move the song by 0.25 s. A clock that ignored the time scale
    // would show 0.5 s.
    EXPECT_NEAR(Music() - slowStart, 0.25f, 0.02f) << "the song clock follows the slowed audio";
    ASSERT_TRUE(RunUntil([&] { return !gc->IsSlowMotion(); }, 600));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The slow motion starts at 3 s and lasts one second on the song's clock, so it ends near 4 s
    // although about two seconds of frames went by.
    EXPECT_NEAR(Music(), 4.0f, 0.05f) << "one second of scaled time";

    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 900));
    // The count matters: with no hits recorded the loop below would pass without checking
    // anything.
    ASSERT_EQ(hits.size(), 10u);
    // Hits in and out of slow motion meet the line on their audio time.
    for (const auto& [note, at] : hits) EXPECT_NEAR(at, note + 0.225f, 0.005f) << note;
}

TEST_F(ChartEventsInPlayTest, ExitFromThePauseScreenInSlowMotionLeavesAtFullSpeedWithoutTheSongsOptions) {
    WriteSong(EventSong());
    GameConfig::IS_AUTO_PLAY = true;
    LevelController* level = LevelController::Instance();
    StartSong();
    // The options popup's choices for this song: it plays itself over a practice range.
    level->isBotPlay = true;
    level->isCustomSong = true;
    level->endTimeCustom = 5;
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    // The exit has to happen inside the slow second, or the time scale would already be back at 1
    // and the check after quitting would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return gc->IsSlowMotion(); }, 600));
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);

    PressKey(engine::input::KeyCode::Escape);
    Frames(2);
    auto* pause = engine::FindObjectOfType<PauseScreen>(true);
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->IsShown());
    pause->btnQuit->onClick.Invoke();
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() != "Game"; }, 600));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the menus run at full speed";
    // These fields sit on the LevelController instance, which is still in use after the game scene
    // is left, so values that were not reset would carry over into the next song.
    EXPECT_FALSE(level->isBotPlay) << "the next song is played by the player";
    EXPECT_FALSE(level->isCustomSong);
    EXPECT_EQ(level->endTimeCustom, 0);
}

TEST_F(ChartEventsInPlayTest, SeekingBackRespawnsExactlyTheLaterNotesAndReplaysTheStageEvents) {
    FixtureSong song = EventSong();
    song.seconds = 8.0;
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = false;
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    const float base = gc->baseMapScale;
    engine::GameObject* triggers = engine::GameObject::Create("Triggers");
    auto* early = triggers->AddComponent<TimeMusicTrigger>();
    auto* late = triggers->AddComponent<TimeMusicTrigger>();
    auto* earlyCount = triggers->AddComponent<CountingTrigger>();
    auto* lateCount = engine::GameObject::Create("Late")->AddComponent<CountingTrigger>();
    // One trigger lies between the seek target of 1 s and the point played to, 2.2 s. The other,
    // at 5 s, lies beyond everything this test plays, so its count must stay 0.
    early->timeTrigger = 1.5f;
    early->listTrigger = {engine::Ref<DoTrigger>(earlyCount)};
    late->timeTrigger = 5.0f;
    late->listTrigger = {engine::Ref<DoTrigger>(lateCount)};
    ASSERT_TRUE(RunUntil([&] { return Music() > 2.2f; }, 600));
    EXPECT_NEAR(StageScale(), 2.0f * base, 1e-4f);
    EXPECT_EQ(earlyCount->fired, 1);

    std::set<float> spawned;
    // Play has passed 2.2 s, so this goes back over the trigger at 1.5 s and the zoom at 2 s.
    gc->SeekToTime(1.0f);
    EXPECT_NEAR(Music(), 1.0f, 0.02f);
    EXPECT_EQ(earlyCount->fired, 1) << "re-armed, not fired: it lies after the new time";
    EXPECT_EQ(lateCount->fired, 0) << "nothing later than the new time fires during the seek";
    // Timeline entries stay fired; the one at 3 s has not come yet.
    EXPECT_NEAR(StageScale(), 2.0f * base, 1e-4f);
    EXPECT_FALSE(gc->IsSlowMotion());
    ASSERT_TRUE(RunUntil(
        [&] {
            // Boxes come and go during play, so the condition also collects whichever notes have a
            // box each time it is evaluated.
            for (int i = 0; i < 10; ++i)
                if (BoxAt(1.0f + 0.4f * i)) spawned.insert(1.0f + 0.4f * i);
            return Music() > 3.05f;
        },
        600));
    EXPECT_TRUE(gc->IsSlowMotion()) << "the slow motion at 3 s comes when play reaches it";
    EXPECT_EQ(earlyCount->fired, 2) << "the trigger at 1.5 s fires again when play passes it";
    for (float t : spawned) EXPECT_GT(t + 0.225f, 1.0f) << "a note before the new time spawned again: " << t;
    // The set finds floats by exact value, so these literals must equal what 1.0f + 0.4f * i
    // gives. The notes at 1.0 and 1.4 s had already gone by before the seek and have to be there
    // again.
    EXPECT_TRUE(spawned.count(1.0f) && spawned.count(1.4f) && spawned.count(2.6f));
}

TEST_F(ChartEventsInPlayTest, SkippingDropsHeldBoxesAndLaneRecordsAndFiresTheSkippedEvents) {
    WriteSong(EventSong());
    GameConfig::IS_AUTO_PLAY = false;
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    ASSERT_TRUE(RunUntil([&] { return Music() > 0.5f; }, 600));
    // The list only needs an entry for the skip to drop, so the controller's own object serves and
    // no note has to be held.
    gc->heldBoxes.emplace_back(gc->gameObject());
    gc->laneLastNoteStart.fill(1.0f);
    // The argument is an amount to move forward, not a target: from just past 0.5 s it leads to
    // about 2.3 s.
    gc->SkipTime(1.8f);
    EXPECT_TRUE(gc->heldBoxes.empty());
    // After a skip the lane record must lie well before any song time, so that the 1.0 filled in
    // above no longer counts as a recent note.
    EXPECT_EQ(gc->laneLastNoteStart[0], -10.0f);
    EXPECT_NEAR(Music(), 2.3f, 0.02f);
    // The skip crosses both the default zoom at 1 s and the zoom to 2 at 2 s, and the later one
    // has to decide the final scale.
    EXPECT_NEAR(StageScale(), 2.0f * gc->baseMapScale, 1e-4f) << "the zoom at 2 s happened during the skip";
}

TEST_F(ChartEventsInPlayTest, StageItemsTakeOverTouchesAndMissesOfTheNotesTheyAnswer) {
    struct Case {
        const char* name;
        int kind;
        bool autoplay;
    } const cases[] = {
        {"a touched item makes every hit a hurt note", 1, true},
        {"a missed item makes misses free", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureSong song;
        for (int i = 0; i < 4; ++i) song.notes.push_back({1000 + 400 * i, i % 4});
        song.seconds = 3.5;
        // The case's kind becomes the item's eventType: 1 answers touches and 3 answers misses.
        // With noteID -2 and an empty tag the one item answers all four notes.
        song.stageComponents =
            R"({"type":"DataEventHandler","listNoteEvents":[{"noteID":-2,"noteTag":"","eventType":)" +
            std::to_string(c.kind) + R"(,"mustHitSection":true}]})";
        WriteSong(song);
        // Autoplay hits every note for the touch case. Without it and without input every note is
        // missed, which the miss case needs.
        GameConfig::IS_AUTO_PLAY = c.autoplay;
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        const float health = gc->healthBar->currentHealth;
        // The last note starts at 2.2 s, so by 3 s all four have been hit or missed.
        ASSERT_TRUE(RunUntil([gc] { return gc->musicController->GetCurrentTimePlay() > 3.0f; }, 600));
        if (c.autoplay) {
            EXPECT_EQ(gc->perfectCount, 4) << "still judged";
            EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, health) << "no success handling: no heal";
            EXPECT_EQ(PreGameOverController::Instance->gameOverReason, GameOverReason::HURT_NOTE);
        } else {
            EXPECT_EQ(gc->missCount, 0) << "the item took every miss over";
            EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, health);
        }
        // Each case plays through to the result scene before the next one writes and starts its
        // song.
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 600));
    }
}

// A lyric event types its line out at 0.05 s a letter on the stage's display, which clears it the
// configured two seconds after it is all shown.
TEST_F(ChartEventsInPlayTest, ALyricTypesItsLineOutAndClearsItAfterItsPause) {
    const std::string line = "Paper kites climb over the sleepy harbor"; // 40 letters
    FixtureSong song;
    song.seconds = 7.0;
    // This item carries its own start time, 1.0 in seconds, so the song needs no events file. The
    // tag has an empty first value, which gives the two dashes before the line.
    song.stageComponents = R"({"type":"TextAnimation","timeDisplayBeforeHide":2},)"
                           R"({"type":"DataEventHandler","listNoteEvents":[{"noteID":-1,"noteTag":"Lyric--)" +
                           line +
                           R"(","eventName":"Lyric","eventType":2,"mustHitSection":true,"eventData2":")" +
                           line + R"(","startTimes":[1.0]}]})";
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    auto* lyric = engine::FindObjectOfType<TextAnimation>();
    ASSERT_NE(lyric, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !lyric->shownText().empty(); }, 600)) << "the lyric fires";
    // Times are measured from the first visible letter, not from the event's own time.
    const float began = Music();
    ASSERT_TRUE(RunUntil([&] { return Music() >= began + 1.0f; }, 200));
    // One second at 0.05 s a letter is about 20 letters, and the bounds allow 15 to 25.
    EXPECT_GT(lyric->shownText().size(), 14u);
    EXPECT_LT(lyric->shownText().size(), 26u) << "half the line after a second: " << lyric->shownText();
    ASSERT_TRUE(RunUntil([&] { return lyric->shownText() == line; }, 200)) << "all of it after two seconds";
    EXPECT_NEAR(Music() - began, 2.0f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return lyric->shownText().empty(); }, 200)) << "cleared after its pause";
    // Two seconds of typing for 40 letters and the two-second pause add up to 4 s.
    EXPECT_NEAR(Music() - began, 4.0f, 0.1f);
}

} // namespace
} // namespace game::test
