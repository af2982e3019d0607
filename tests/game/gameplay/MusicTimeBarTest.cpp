// The song's time bar in the real "Game" scene: it follows the song clock only while the song
// plays, and its skip button moves the music.

#include "game/gameplay/MusicTimeBar.h"

#include "GameSceneFixture.h"
#include "engine/ui/Slider.h"
#include "game/core/settings/SettingController.h"
#include "game/songs/MusicController.h"

#include <cmath>
#include <gtest/gtest.h>

namespace game::test {
namespace {

class MusicTimeBarTest : public GameSceneTest {
protected:
    void StartTenSecondSong() {
        FixtureSong song;
        song.notes = {{1000, 0}, {4000, 1}};
        song.seconds = 10.0;
        WriteSong(song);
        StartSong();
    }
    MusicTimeBar* Bar() const { return Controller() ? Controller()->timeBar.Get() : nullptr; }
};

TEST_F(MusicTimeBarTest, ShowsTheTimeLeftAndTheSharePlayedOnlyWhilePlaying) {
    StartTenSecondSong();
    Frames(2);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->txtTimeLeft->text(), "00") << "nothing before the song plays";
    EXPECT_FALSE(Bar()->txtTime->gameObject()->activeSelf());

    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil([&] { return Controller()->musicController->GetCurrentTimePlay() > 3.2f; }, 600));
    const float t = Controller()->musicController->GetCurrentTimePlay();
    // The clock form of the time left: under a minute, the seconds alone in two digits.
    EXPECT_EQ(Bar()->txtTimeLeft->text(), "0" + std::to_string(static_cast<int>(std::ceil(10.0f - t))));
    EXPECT_NEAR(Bar()->sliderTime->value(), t / 10.0f, 0.01f);

    // A pause freezes it where it stood.
    Controller()->PauseGame();
    const std::string shown = Bar()->txtTimeLeft->text();
    const float share = Bar()->sliderTime->value();
    Frames(120);
    EXPECT_EQ(Bar()->txtTimeLeft->text(), shown);
    EXPECT_EQ(Bar()->sliderTime->value(), share);
}

TEST_F(MusicTimeBarTest, TheSkipButtonMovesTheMusicForward) {
    StartTenSecondSong();
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil([&] { return Controller()->musicController->GetCurrentTimePlay() > 1.0f; }, 600));
    const float before = Controller()->musicController->GetCurrentTimePlay();
    Bar()->timeSkip = 5.0f;
    Bar()->OnBtnSkipTimeClick();
    Frames(1);
    EXPECT_NEAR(Controller()->musicController->GetCurrentTimePlay(), before + 5.0f, 0.1f);
}

TEST_F(MusicTimeBarTest, TheSongLengthSettingHidesIt) {
    SettingController::IsShowSongLength(false);
    StartTenSecondSong();
    Frames(2);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_FALSE(Bar()->sliderTime->gameObject()->activeSelf());
    EXPECT_FALSE(Bar()->txtTimeLeft->gameObject()->activeSelf());
}

} // namespace
} // namespace game::test
