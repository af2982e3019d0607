// Whole songs in the real "Game" scene: automatic and bot play to the result, touches judged by
// their distance from the line, holds, the accuracy shown, the HUD setting, misses, wrong taps,
// health and the loss, speed changes.

#include "GameSceneFixture.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "engine/services/Haptics.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/RevivalOfferPanel.h"
#include "game/screens/results/QivGameResult.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace game::test {
namespace {

// Ten taps, half a second apart, in lanes 0..3 in turn.
FixtureSong TenTaps() {
    FixtureSong song;
    for (int i = 0; i < 10; ++i) song.notes.push_back({1000 + 500 * i, i % 4});
    song.seconds = 7.5;
    return song;
}

class GamePlayTest : public GameSceneTest {};

TEST_F(GamePlayTest, AutomaticAndBotPlayHitEveryNoteOnTheLineAndReachTheResult) {
    struct Case {
        const char* name;
        bool botPlay;
        int score;
    } const cases[] = {
        {"automatic play scores", false, 95}, // N(N+1)/2 + 4N for ten PERFECT taps on normal
        {"bot play records no score", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSong(TenTaps());
        engine::services::Haptics::ClearRecord();
        GameConfig::IS_AUTO_PLAY = !c.botPlay;
        LevelController::Instance()->isBotPlay = c.botPlay;
        StartSong();
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 1200)) << ActiveScene();
        DataTransaction* result = DataTransaction::Instance();
        EXPECT_EQ(result->gameResult, GameResultType::WIN);
        EXPECT_EQ(result->perfectCount, 10);
        EXPECT_EQ(result->goodCount + result->coolCount + result->badCount + result->missCount, 0);
        ASSERT_NE(result->matchRecorder, nullptr);
        EXPECT_EQ(result->matchRecorder->Score, c.score);
        EXPECT_EQ(result->isBotPlay, c.botPlay);
        EXPECT_EQ(result->matchRecorder->SongId, SONG_ID);
        EXPECT_FLOAT_EQ(result->gameAccuracy, 100.0f);
        EXPECT_EQ(result->topPercent, 1);
        // Every player hit is felt.
        EXPECT_EQ(engine::services::Haptics::PulseCount(engine::services::HapticPulse::MEDIUM_IMPACT), 10);
        // Leaving the game scene ends automatic play.
        EXPECT_FALSE(GameConfig::IS_AUTO_PLAY);
        LevelController::Instance()->isBotPlay = false;
    }
}

TEST_F(GamePlayTest, ASongWithoutAUsableSpeedScrollsAtTheBaseSpeedAndIsPlayed) {
    struct Case {
        const char* name;
        std::optional<float> headerSpeed;
        float speedMultiple;
    } const cases[] = {
        {"a chart header without speed", std::nullopt, 1.0f},
        {"a speed multiple of 0 in the catalogue", 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureSong song = TenTaps();
        song.speed = c.headerSpeed;
        WriteSong(song);
        GameConfig::IS_AUTO_PLAY = true;
        StartSong();
        LevelController* level = LevelController::Instance();
        level->listSong[static_cast<std::size_t>(level->currentSongId)].speedMultiple = c.speedMultiple;
        ASSERT_TRUE(RunUntilPlaying());
        EXPECT_FLOAT_EQ(Controller()->boxSpeed, 6.25f);
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 1200)) << ActiveScene();
        // Notes that never move would end the song as a win without a single judgement.
        EXPECT_EQ(DataTransaction::Instance()->perfectCount, 10);
    }
}

TEST_F(GamePlayTest, TheLeadInCountsThenPlaysForTheTravelTimeAndNotesMeetTheLineOnTime) {
    FixtureSong song;
    song.notes = {{1000, 1}};
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->isGameStarted; }, 300));
    GameController* gc = Controller();
    EXPECT_FLOAT_EQ(gc->boxSpeed, 6.25f);
    EXPECT_NEAR(gc->timeMoving, gc->distanceMoving / 6.25f, 1e-5f);
    const double frame = 1.0 / 60.0;
    const double started = engine::Time::time();
    ASSERT_TRUE(RunUntil([gc] { return gc->isPlaying(); }, 400));
    // The count before play lasts |2 - travel time| seconds, the lead-in the travel time.
    EXPECT_NEAR(engine::Time::time() - started, std::fabs(2.0 - gc->timeMoving), 2.5 * frame);
    const double playing = engine::Time::time();
    MusicController* music = gc->musicController.Get();
    ASSERT_TRUE(RunUntil([music] { return music->GetCurrentTimePlay() > 0; }, 400));
    EXPECT_NEAR(engine::Time::time() - playing, gc->timeMoving, 2.5 * frame);
    // The box reaches the line when the music is at the note's time plus the 0.225 s delay.
    ASSERT_TRUE(
        RunUntil([this] { return BoxAt(1.0f) && BoxAt(1.0f)->transform()->position().y <= LineY(); }, 600));
    EXPECT_NEAR(music->GetCurrentTimePlay(), 1.0f + 0.225f, 0.03f);
}

TEST_F(GamePlayTest, TouchesAreJudgedByTheirDistanceFromTheLineEarlyAndLateAlike) {
    struct Row {
        float offset; // world units above the line at the touch, in windows (W = 1 here)
        Judgement expected;
    } const rows[] = {
        {0.0f, Judgement::PERFECT}, {0.3f, Judgement::PERFECT}, {-0.3f, Judgement::PERFECT},
        {0.62f, Judgement::GOOD},   {-0.62f, Judgement::GOOD},  {0.83f, Judgement::COOL},
        {-0.83f, Judgement::COOL},  {1.1f, Judgement::BAD},     {-1.1f, Judgement::BAD},
    };
    FixtureSong song;
    const int count = static_cast<int>(std::size(rows));
    for (int i = 0; i < count; ++i) song.notes.push_back({1000 + 700 * i, i % 4});
    song.seconds = 1.0 + 0.7 * count + 2.0;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    for (int i = 0; i < count; ++i) {
        const float start = 1.0f + 0.7f * static_cast<float>(i);
        SCOPED_TRACE(testing::Message() << "row " << i << " offset " << rows[i].offset);
        ASSERT_TRUE(TapAtOffset(start, rows[i].offset));
        Frames(1);
        BoxBase* box = BoxAt(start);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTouched);
        EXPECT_EQ(box->boxState, rows[i].expected);
    }
    GameController* gc = Controller();
    EXPECT_EQ(gc->perfectCount, 3);
    EXPECT_EQ(gc->goodCount, 2);
    EXPECT_EQ(gc->coolCount, 2);
    EXPECT_EQ(gc->badCount, 2);
    EXPECT_EQ(gc->combo, count); // a BAD still counts for the combo
    EXPECT_EQ(gc->missCount, 0);
    // (3 + 0.75 x 2 + 0.5 x 2 + 0.25 x 2) / 9
    EXPECT_FLOAT_EQ(gc->GetAccuracy(), 66.66f);
}

TEST_F(GamePlayTest, AHoldHeldPastItsEndIsMeasuredWhereItsBoxIsInEachFrame) {
    FixtureSong song;
    song.notes = {{1000, 0, 750}};
    song.seconds = 4.0;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    ASSERT_TRUE(RunUntilOnLine(1.0f));
    BoxBase* box = BoxAt(1.0f);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsLongNote());
    const float length = box->sizeY;
    Tap(box->lane, 90); // down for a second and a half: well past the hold's end
    float held = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            held = std::max(held, box->holdDistance);
            return box->isTouchEnded;
        },
        120));
    // The finger holds the box until its last half box reaches the line.
    EXPECT_GE(held, length - GameConfig::BOX_SIZE) << "the hold counts to its end";
    // A hold scores its length in boxes, then the judgement's bonus and the difficulty, as a tap
    // scores one box.
    const int tap = gc->GetScoreTouchedBonus(box->boxState) + 1 + 1;
    EXPECT_EQ(gc->score, static_cast<int>(std::ceil(held / GameConfig::BOX_SIZE)) + tap - 1);
    EXPECT_GT(gc->score, tap + 1);
}

TEST_F(GamePlayTest, AccuracyIsShownFromItsWholeHundredthsOnTheHudAndTheResult) {
    FixtureSong song;
    for (int i = 0; i < 7; ++i) song.notes.push_back({1000 + 400 * i, i % 4});
    song.seconds = 5.0;
    song.stageMaxHealth = 100; // the misses do not end the song
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    // One perfect hit and six misses: 1/7 is 14.2857..%, cut to 14.28.
    ASSERT_TRUE(TapAtOffset(1.0f, 0.0f));
    ASSERT_TRUE(RunUntil([gc] { return gc->missCount == 6; }, 600));
    Frames(1);
    EXPECT_EQ(gc->perfectCount, 1);
    const std::string line = gc->gameUI->textInfo->text();
    EXPECT_NE(line.find("Accuracy:14.28%"), std::string::npos) << line;
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 900));
    Frames(60 * 6);
    auto* result = engine::FindObjectOfType<QivGameResult>();
    ASSERT_NE(result, nullptr);
    const std::string lines = result->txtResult->text();
    EXPECT_NE(lines.find("Accuracy:14.28%"), std::string::npos) << lines;
}

TEST_F(GamePlayTest, WithTheHudSettingOffTheInformationLineAndTheHealthBarStayHidden) {
    for (bool hud : {true, false}) {
        SCOPED_TRACE(hud ? "HUD on" : "HUD off");
        SettingController::IsShowHUD(hud);
        WriteSong(TenTaps());
        StartSong();
        ASSERT_TRUE(RunUntilPlaying());
        GameController* gc = Controller();
        Frames(30);
        EXPECT_EQ(gc->gameUI->textInfo->gameObject()->activeInHierarchy(), hud);
        EXPECT_EQ(gc->healthBar->gameObject()->activeInHierarchy(), hud);
    }
    SettingController::IsShowHUD(true);
}

TEST_F(GamePlayTest, LaneKeysPlayTheirLanesAndEscapePausesTheSong) {
    using engine::input::KeyCode;
    FixtureSong song;
    song.notes = {{1000, 0}, {1500, 1}, {2000, 2}, {2500, 3}};
    song.seconds = 4.5;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    const KeyCode keys[] = {KeyCode::D, KeyCode::DownArrow, KeyCode::J, KeyCode::RightArrow};
    for (int lane = 0; lane < 4; ++lane) {
        const float start = 1.0f + 0.5f * static_cast<float>(lane);
        SCOPED_TRACE(lane);
        ASSERT_TRUE(RunUntilOnLine(start));
        PressKey(keys[lane]);
        Frames(1);
        ASSERT_NE(BoxAt(start), nullptr);
        EXPECT_TRUE(BoxAt(start)->isTouched);
        EXPECT_EQ(BoxAt(start)->boxState, Judgement::PERFECT);
    }
    GameController* gc = Controller();
    EXPECT_EQ(gc->missCount, 0);
    EXPECT_EQ(gc->matchRecorder->GetPressedLaneCount(), 4);

    PressKey(KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(gc->gameState, GameState::PAUSE);
    PressKey(KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(gc->gameState, GameState::PREPARING);
}

TEST_F(GamePlayTest, MissesAndWrongTapsCostHealthAndTheComboWhileHitsHeal) {
    FixtureSong song;
    song.notes = {{1000, 0}, {2500, 0}, {4000, 0}};
    song.stageMaxHealth = 20;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    HealthBar* bar = gc->healthBar.Get();
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 20.0f);
    EXPECT_FLOAT_EQ(bar->currentHealth, 10.0f);

    ASSERT_TRUE(TapAtOffset(1.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(gc->combo, 1);
    EXPECT_FLOAT_EQ(bar->currentHealth, 11.0f);

    // A tap in an empty lane while the next note is on screen is a wrong tap.
    ASSERT_TRUE(RunUntil([this] { return BoxAt(2.5f) != nullptr; }, 600));
    Tap(3);
    Frames(2);
    EXPECT_EQ(gc->combo, 0);
    EXPECT_EQ(gc->missCount, 1);
    EXPECT_FLOAT_EQ(bar->currentHealth, 10.0f);

    // The note at 2.5 s goes by untouched.
    ASSERT_TRUE(RunUntil([gc] { return gc->missCount == 2; }, 600));
    EXPECT_FLOAT_EQ(bar->currentHealth, 9.0f);
    EXPECT_EQ(gc->matchRecorder->MissCount, 2);
    EXPECT_LT(gc->GetAccuracy(), 50.0f);
}

TEST_F(GamePlayTest, HealthAtZeroEndsTheGameAsALoss) {
    FixtureSong song;
    song.notes = {{1000, 0}, {1500, 1}, {2000, 2}};
    song.stageMaxHealth = 2; // starts at 1: the first miss empties it
    WriteSong(song);
    engine::services::Haptics::ClearRecord();
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    ASSERT_TRUE(RunUntil([gc] { return gc->missCount == 1; }, 600));
    EXPECT_EQ(gc->gameState, GameState::GAME_OVER);
    EXPECT_FLOAT_EQ(gc->healthBar->currentHealth, 0.0f);
    // The loss is replayed, the game-over screen waits for Next, then a revival is offered;
    // turning it down ends the game.
    ASSERT_TRUE(PassGameOverScreen());
    ASSERT_TRUE(RunUntil([] { return RevivalOfferPanel::ins && RevivalOfferPanel::ins->IsShown(); }, 900));
    PressKey(engine::input::KeyCode::N);
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 120));
    EXPECT_EQ(DataTransaction::Instance()->gameResult, GameResultType::LOSE);
    EXPECT_EQ(DataTransaction::Instance()->missCount, 1);
    EXPECT_EQ(engine::services::Haptics::PulseCount(engine::services::HapticPulse::FAILURE), 1);
}

TEST_F(GamePlayTest, ASpeedChangeKeepsEveryNoteOnItsTimeAndALaterChangeStopsARunningOne) {
    FixtureSong song;
    for (int i = 0; i < 6; ++i) song.notes.push_back({1500 + 300 * i, i % 4});
    song.seconds = 5.0;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(RunUntil([this] { return BoxAt(2.4f) != nullptr; }, 600));
    GameController* gc = Controller();
    auto secondsToLine = [this, gc](float start) {
        return (BoxAt(start)->transform()->position().y - LineY()) / gc->boxSpeed;
    };
    std::vector<float> before;
    for (int i = 0; i < 4; ++i) before.push_back(secondsToLine(1.5f + 0.3f * static_cast<float>(i)));

    gc->ChangeScrollSpeed(2.0f, 0);
    EXPECT_FLOAT_EQ(gc->boxSpeed, 12.5f);
    EXPECT_NEAR(gc->timeMoving, gc->distanceMoving / 12.5f, 1e-5f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(secondsToLine(1.5f + 0.3f * static_cast<float>(i)), before[i], 1e-4f);

    // A change over two seconds, then an immediate one: the first must not keep writing.
    gc->ChangeScrollSpeed(1.5f, 2.0f);
    Frames(10);
    gc->ChangeScrollSpeed(0.8f, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(gc->boxSpeed, 5.0f);
}

TEST_F(GamePlayTest, OnlyAPausedGameResumesAndAnEndedOneCannotBePaused) {
    FixtureSong song;
    song.notes = {{1000, 0}, {3000, 1}};
    song.stageMaxHealth = 2;
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    GameController* gc = Controller();
    gc->ResumeGame();
    EXPECT_EQ(gc->gameState, GameState::PLAYING);

    gc->PauseGame();
    EXPECT_EQ(gc->gameState, GameState::PAUSE);
    const float frozen = gc->playTime;
    Frames(30);
    EXPECT_EQ(gc->playTime, frozen);
    gc->ResumeGame();
    EXPECT_EQ(gc->gameState, GameState::PREPARING);
    // Notes have moved, so the count is two seconds.
    ASSERT_TRUE(RunUntil([gc] { return gc->isPlaying(); }, 200));

    ASSERT_TRUE(RunUntil([gc] { return gc->gameState == GameState::GAME_OVER; }, 600));
    gc->PauseGame();
    gc->ResumeGame();
    EXPECT_EQ(gc->gameState, GameState::GAME_OVER);
}

} // namespace
} // namespace game::test
