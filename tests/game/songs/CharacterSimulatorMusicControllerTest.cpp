/*
 * Tests a song clock that advances with the engine's frames. The end time is computed from the
 * chart's notes, while the clock test sets songEndTime itself and then goes through a scheduled
 * start, a pause, a seek and the end.
 */
#include "game/songs/CharacterSimulatorMusicController.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class CharacterSimulatorMusicControllerTest : public testsupport::EngineTest {};

TEST(CharacterSimulatorEndTime, TheSongEndsASecondAfterItsLastNote) {
    EXPECT_FLOAT_EQ(CharacterSimulatorMusicController::ComputeEndTime(nullptr), 1.0f);
    LevelData empty;
    EXPECT_FLOAT_EQ(CharacterSimulatorMusicController::ComputeEndTime(&empty), 1.0f) << "no notes: 1 s";
    LevelData chart;
    chart.boxes.resize(2);
    chart.boxes[0].start_time = 1.0f;
    chart.boxes[1].start_time = 3.0f;
    chart.boxes[1].length = 0.5f;
    // The last note is a hold that ends at 3.0 + 0.5 = 3.5 s, and one second is added to its end,
    // not to its start.
    EXPECT_FLOAT_EQ(CharacterSimulatorMusicController::ComputeEndTime(&chart), 4.5f);
}

TEST_F(CharacterSimulatorMusicControllerTest, TheClockRunsOnlyBetweenPlayAndPause) {
    auto* clock = engine::GameObject::Create("Clock")->AddComponent<CharacterSimulatorMusicController>();
    clock->songEndTime = 2.0f;
    Frames(30);
    EXPECT_FLOAT_EQ(clock->GetCurrentTimePlay(), 0.0f) << "not before PlayMusic";
    clock->PlayMusicScheduled(0.25);
    Frames(10);
    EXPECT_FLOAT_EQ(clock->GetCurrentTimePlay(), 0.0f) << "a scheduled start waits";
    // The start is due after 0.25 s: 10 frames are about 0.17 s, 30 frames 0.5 s.
    Frames(20);
    EXPECT_TRUE(clock->IsClockRunning());
    EXPECT_GT(clock->GetCurrentTimePlay(), 0.0f);
    clock->PauseMusic();
    const float paused = clock->GetCurrentTimePlay();
    Frames(30);
    EXPECT_FLOAT_EQ(clock->GetCurrentTimePlay(), paused);
    EXPECT_FALSE(clock->CheckEndSong());
    clock->SetTimePlayMusic(2.01f);
    clock->PlayMusic();
    // This check also stops the clock, which the next line relies on.
    EXPECT_TRUE(clock->CheckEndSong());
    EXPECT_FALSE(clock->IsClockRunning()) << "the end stops the clock";
}

} // namespace
} // namespace game
