// Timing in the real "Game" scene: every box stands where the music clock says, from the lead-in
// on and through long frames, clock corrections and speed changes; a practice range starts with
// its music; touches are judged at their event's time and automatic play hits on the line.

#include "GameSceneFixture.h"
#include "engine/audio/AudioService.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/songs/LevelController.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Half a millisecond of travel: the tolerance of "on its audio time".
constexpr float SYNC_SECONDS = 0.0005f;

class GameTimingTest : public GameSceneTest {
protected:
    float Delay() const { return Controller()->musicController->GetNoteDueOffset(); }

    // Every active box's height above the line against the music clock: a note of time T is
    // (T + D - music time) x speed above it. Returns the worst error in seconds of travel.
    float WorstBoxError() const {
        GameController* gc = Controller();
        MusicController* music = gc->musicController.Get();
        const float now = music->GetCurrentTimePlay();
        float worst = 0.0f;
        for (SceneObjectPool* pool : gc->BoxPools())
            for (const auto& handle : pool->activeObjects()) {
                engine::GameObject* object = handle.Get();
                BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
                if (!box || !object->activeInHierarchy()) continue;
                const float above = (box->transform()->position().y - LineY()) / gc->boxSpeed;
                worst = std::max(worst, std::fabs(above - (box->noteStartTime + Delay() - now)));
            }
        return worst;
    }

    // Steps frames while the music runs, checking every box each frame, until `done` holds.
    void CheckBoxesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1);
            GameController* gc = Controller();
            if (!gc || !gc->isPlaying() || !gc->musicController->IsClockRunning()) continue;
            ASSERT_LT(WorstBoxError(), SYNC_SECONDS) << "frame " << engine::Time::frameCount();
        }
    }
};

TEST_F(GameTimingTest, BoxesFollowTheMusicClockFromTheLeadInOnThroughJumpsOfTheClock) {
    FixtureSong song;
    // The first notes spawn before the music starts, in the lead-in.
    for (int i = 0; i < 16; ++i) song.notes.push_back({100 + 300 * i, i % 4, 0, i % 3 != 0});
    song.seconds = 7.0;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    MusicController* music = gc->musicController.Get();
    // The lead-in counts frame time from here; the music is due a travel time later.
    const double leadInStart = engine::Time::realtimeSinceStartup() - gc->playTime;
    ASSERT_TRUE(RunUntil([this] { return BoxAt(0.1f) != nullptr; }, 120));
    ASSERT_FALSE(music->IsClockRunning()) << "the first note spawns in the lead-in";

    // The music starts on that very sample, not on the frame after it.
    ASSERT_TRUE(RunUntil([music] { return music->IsClockRunning(); }, 300));
    const double sinceDue = engine::Time::realtimeSinceStartup() - leadInStart - gc->timeMoving;
    EXPECT_NEAR(music->GetCurrentTimePlay(), sinceDue, 1e-4);

    struct Jump {
        const char* name;
        std::function<void()> apply;
    } const jumps[] = {
        // A long frame in a window: the output plays on while the frame time is cut.
        {"the output runs a quarter second ahead of the frames",
         [] { engine::audio::AudioService::Get().PumpSeconds(0.25); }},
        {"the clock is set back 40 ms",
         [music] { music->SetTimePlayMusic(music->GetCurrentTimePlay() - 0.04f); }},
        {"the speed doubles", [gc] { gc->ChangeScrollSpeed(2.0f, 0); }},
        {"half a second of pause, then the count back into play",
         [this, gc] {
             gc->PauseGame();
             Frames(30);
             gc->ResumeGame();
             ASSERT_TRUE(RunUntil([gc] { return gc->isPlaying(); }, 300));
         }},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.name);
        CheckBoxesUntil([] { return false; }, 20);
        jump.apply();
        CheckBoxesUntil([] { return false; }, 20);
    }
    CheckBoxesUntil([this] { return ActiveScene() == "GameResult"; }, 600);
}

TEST_F(GameTimingTest, APracticeRangePlaysItsFirstNotesWithTheirMusic) {
    FixtureSong song;
    // 1.0 sounds at 1.225 s, before the range; 1.9 sounds at 2.125 s, inside it.
    song.notes = {{1000, 0}, {1900, 1}, {2500, 2}, {3000, 3}};
    song.seconds = 5.0;
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = true;
    StartSong();
    LevelController::Instance()->startTimeCustom = 2;
    // The lead-in is one travel time long: it starts at the range's start.
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_NEAR(Controller()->playTime, 2.0f + engine::Time::deltaTime(), 1e-4f);
    std::set<float> spawned;
    std::vector<std::pair<float, float>> hits; // note time, music time of the hit
    bool connected = false;
    CheckBoxesUntil(
        [&] {
            GameController* gc = Controller();
            if (gc && !connected) {
                connected = true;
                gc->onTouchBox.Connect([gc, &hits](BoxBase* box) {
                    hits.emplace_back(box->noteStartTime, gc->TouchMusicTime());
                });
            }
            if (gc)
                for (float t : {1.0f, 1.9f, 2.5f, 3.0f})
                    if (BoxAt(t)) spawned.insert(t);
            return ActiveScene() == "GameResult";
        },
        900);
    EXPECT_EQ(spawned, (std::set<float>{1.9f, 2.5f, 3.0f}));
    ASSERT_EQ(hits.size(), 3u);
    for (const auto& [note, at] : hits) EXPECT_NEAR(at, note + 0.225f, SYNC_SECONDS) << note;
}

TEST_F(GameTimingTest, ATouchIsJudgedWhereItsNoteWasAtTheEventsOwnTime) {
    struct Row {
        const char* name;
        float pastLine; // seconds of travel the box is below the line when the frame handles it
        float age;      // seconds from the event to that frame; negative: the event has no time
        Judgement expected;
    } const rows[] = {
        {"a touch from 0.2 s ago, on the line then", 0.2f, 0.2f, Judgement::PERFECT},
        {"the same touch with no time of its own is judged at the frame", 0.2f, -1.0f, Judgement::BAD},
        {"a touch from 0.1 s ago, 0.625 units early then", 0.0f, 0.1f, Judgement::GOOD},
    };
    FixtureSong song;
    const int count = static_cast<int>(std::size(rows));
    for (int i = 0; i < count; ++i) song.notes.push_back({1000 + 800 * i, i % 4});
    song.seconds = 1.0 + 0.8 * count + 2.0;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    const double frame = 1.0 / 60.0;
    for (int i = 0; i < count; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        const float start = 1.0f + 0.8f * static_cast<float>(i);
        // Stop on the frame before the one in which the box is `pastLine` below the line.
        ASSERT_TRUE(RunUntil(
            [&] {
                BoxBase* box = BoxAt(start);
                if (!box || !gc->musicController->IsClockRunning()) return false;
                const float next = box->transform()->position().y - gc->boxSpeed * static_cast<float>(frame);
                return (LineY() - next) / gc->boxSpeed >= row.pastLine - 1e-4f;
            },
            900));
        BoxBase* box = BoxAt(start);
        const float next = box->transform()->position().y - gc->boxSpeed * static_cast<float>(frame);
        const float past = (LineY() - next) / gc->boxSpeed;
        auto down = engine::input::InputEvent::TouchDown(3, LaneScreenPoint(box->lane));
        // The event is placed so that at its time the box stood `row.pastLine - row.age` below
        // the line, whatever the frame grid made of `past`.
        if (row.age >= 0)
            down.time = engine::Time::realtimeSinceStartup() + frame - (past - row.pastLine + row.age);
        engine::input::InputSystem::Instance()->Push(down);
        Frames(1);
        engine::input::InputSystem::Instance()->Push(engine::input::InputEvent::TouchUp(3));
        Frames(1);
        ASSERT_NE(BoxAt(start), nullptr);
        EXPECT_TRUE(BoxAt(start)->isTouched);
        EXPECT_EQ(BoxAt(start)->boxState, row.expected);
    }
    EXPECT_EQ(gc->missCount, 0);
}

TEST_F(GameTimingTest, AutomaticPlayHitsEveryNoteAtTheMomentItMeetsTheLine) {
    FixtureSong song;
    for (int i = 0; i < 12; ++i) song.notes.push_back({300 + 370 * i, i % 4, i == 5 ? 600 : 0});
    song.seconds = 7.0;
    WriteSong(song);
    GameConfig::IS_AUTO_PLAY = true;
    StartSong();
    ASSERT_TRUE(RunUntil([this] { return Controller() != nullptr; }, 60));
    GameController* gc = Controller();
    std::vector<std::pair<float, float>> hits;
    gc->onTouchBox.Connect([gc, &hits](BoxBase* box) {
        if (!box->isOpponent) hits.emplace_back(box->noteStartTime, gc->TouchMusicTime());
    });
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 1200));
    ASSERT_EQ(hits.size(), song.notes.size());
    for (const auto& [note, at] : hits) EXPECT_NEAR(at, note + 0.225f, SYNC_SECONDS) << note;
}

} // namespace
} // namespace game::test
