// The player's note delay in the real "Game" scene, and the song clock against the mixer over a
// whole song.

#include "GameSceneFixture.h"
#include "engine/audio/AudioService.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace game::test {
namespace {

TEST_F(GameSceneTest, TheSavedNoteDelayMovesTheNextSongsNotesByTheSameAmount) {
    FixtureSong song;
    song.notes = {{1500, 1}};
    song.seconds = 4.0;
    WriteSong(song);
    const float base = GameConfig::DEFAULT_TIME_OFFSET + GameConfig::MUSIC_TIME_OFFSET;
    for (const float delayMs : {0.0f, 37.0f, -37.0f, 400.0f}) {
        SCOPED_TRACE(delayMs);
        // As a calibration saves it, before the song loads.
        SettingController::SetTimeNoteDelay(delayMs, "");
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        EXPECT_NEAR(gc->musicController->GetNoteDueOffset(), base + delayMs / 1000.0f, 1e-5f);
        float touchedAt = -1.0f;
        gc->onTouchBox.Connect([gc, &touchedAt](BoxBase*) { touchedAt = gc->TouchMusicTime(); });
        ASSERT_TRUE(TapAtOffset(1.5f, 0.0f));
        Frames(2);
        ASSERT_NE(BoxAt(1.5f), nullptr);
        EXPECT_TRUE(BoxAt(1.5f)->isTouched);
        EXPECT_EQ(BoxAt(1.5f)->boxState, Judgement::PERFECT);
        // The tap on the line came at the note's time shifted by the delay, within half a frame.
        EXPECT_NEAR(touchedAt, 1.5f + base + delayMs / 1000.0f, 0.5f / 60.0f + 1e-4f);
    }
}

// Played through a Bluetooth sink (the sound server's sink named for the run), the song takes the
// delay saved for wireless outputs; through any other output, the speaker's.
TEST_F(GameSceneTest, ABluetoothSinkPlaysWithTheWirelessNoteDelay) {
    FixtureSong song;
    song.seconds = 3.0;
    WriteSong(song);
    const float base = GameConfig::DEFAULT_TIME_OFFSET + GameConfig::MUSIC_TIME_OFFSET;
    SettingController::SetTimeNoteDelay(20.0f, "");
    SettingController::SetTimeNoteDelay(250.0f, "bluetooth");
    const struct {
        const char* sink;
        float delayMs;
    } rows[] = {{"bluez_output.00_1B_66_AA_BB_CC.1", 250.0f},
                {"bluez_sink.00_1B_66_AA_BB_CC.a2dp_sink", 250.0f},
                {"alsa_output.pci-0000_00_1f.3.analog-stereo", 20.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sink);
        ::setenv("PULSE_SINK", row.sink, 1);
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        EXPECT_NEAR(Controller()->musicController->GetNoteDueOffset(), base + row.delayMs / 1000.0f, 1e-5f);
    }
    ::unsetenv("PULSE_SINK");
}

TEST_F(GameSceneTest, TheSongClockAndTheMixersSampleClockStayWithinAMillisecondOverThreeMinutes) {
    FixtureSong song;
    song.seconds = 180.0;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    auto& audio = engine::audio::AudioService::Get();
    GameController* gc = Controller();
    ASSERT_TRUE(RunUntil([gc] { return gc->musicController->IsClockRunning(); }, 600));
    // From the first running frame on, the song clock must advance exactly as the mixer's output.
    const double clock0 = gc->musicController->GetCurrentTimePlay();
    const double dsp0 = audio.DspTime();
    double worst = 0;
    double last = clock0;
    while (gc == Controller() && gc->musicController->IsClockRunning() && last < 179.0) {
        Frames(1);
        if (gc != Controller() || !gc->musicController->IsClockRunning()) break;
        last = gc->musicController->GetCurrentTimePlay();
        worst = std::max(worst, std::fabs((last - clock0) - (audio.DspTime() - dsp0)));
    }
    EXPECT_GT(last, 170.0) << "the song stopped early";
    EXPECT_LT(worst, 0.001) << "worst drift " << worst * 1000 << " ms";
}

} // namespace
} // namespace game::test
