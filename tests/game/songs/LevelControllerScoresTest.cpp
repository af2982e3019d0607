/*
 * Checks how LevelController adds up scores and which preference keys hold the best ones. AddScore
 * feeds a running total and a week total, then the stored scores for mode, week and song.
 * StartGame has to come first, since it sets the mode that forms part of the key.
 */
#include "LevelControllerTestSupport.h"
#include "game/core/stores/PlayerDataStore.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Indexes 0 and 1 are in week 0 and index 2 is in week 1; the tests set currentSongId to these
// indexes.
std::shared_ptr<SongData> TwoWeeks() {
    return Catalogue({{"a", 0}, {"b", 0}, {"c", 1}});
}

TEST_F(LevelControllerTest, ScoresFeedTheRunningWeekAndSongHighScores) {
    LevelController* controller = Create(TwoWeeks());
    controller->StartGame(GameMode::StoryMode, "a", false);
    controller->AddScore(100);
    controller->currentSongId = 1;
    controller->AddScore(50);
    EXPECT_EQ(controller->currentScore, 150);
    EXPECT_EQ(controller->weekScore, 150);

    controller->currentSongId = 2;
    controller->AddScore(30);
    EXPECT_EQ(controller->currentScore, 180);
    EXPECT_EQ(controller->weekScore, 30) << "a new week starts its own total";
    EXPECT_EQ(controller->weekScoreWeek, 1);

    EXPECT_EQ(Prefs().GetInt("high_score_StoryMode_mode-story"), 180);
    EXPECT_EQ(Prefs().GetInt("high_score_StoryMode_week-w0"), 150);
    EXPECT_EQ(Prefs().GetInt("high_score_StoryMode_week-w1"), 30);
    EXPECT_EQ(Prefs().GetInt("high_score_StoryMode_a"), 100);
    EXPECT_EQ(Prefs().GetInt("high_score_StoryMode_c"), 30);

    controller->StartGame(GameMode::StoryMode, "a", false);
    controller->AddScore(60);
    EXPECT_EQ(Prefs().GetInt("high_score_StoryMode_a"), 100) << "a lower score is not written";
}

TEST_F(LevelControllerTest, BotPlayRecordsNothing) {
    LevelController* controller = Create(TwoWeeks());
    controller->StartGame(GameMode::FreePlay, "b", false);
    controller->isBotPlay = true;
    controller->AddScore(500);
    EXPECT_EQ(controller->currentScore, 0);
    EXPECT_EQ(controller->weekScore, 0);
    // HasKey tells an unwritten score from a stored 0.
    EXPECT_FALSE(Prefs().HasKey("high_score_FreePlay_b"));
    EXPECT_FALSE(Prefs().HasKey("high_score_FreePlay_mode-story"));
}

TEST_F(LevelControllerTest, EventScoresUseTheEventPrefix) {
    LevelController* controller = Create(TwoWeeks());
    controller->StartGame(GameMode::FreePlay, "c", false);
    controller->eventId = "fest";
    controller->AddScore(40);
    // The event id goes straight before the song id, so "fest" and "c" give "festc".
    EXPECT_EQ(Prefs().GetInt("high_score_FreePlay_festc"), 40);
    // The larger of the passed and stored scores is returned: 40 beats 10, and 90 beats 40.
    EXPECT_EQ(controller->GetHighScore(10, "c"), 40);
    EXPECT_EQ(controller->GetHighScore(90, "c"), 90);
}

TEST_F(LevelControllerTest, StoryHighScoreIsTheStoryTotal) {
    LevelController* controller = Create(TwoWeeks());
    controller->StartGame(GameMode::StoryMode, "a", false);
    Prefs().SetInt("high_score_StoryMode_mode-story", 700);
    Prefs().SetInt("high_score_StoryMode_a", 20);
    // The song's own 20 is passed over for the story total.
    EXPECT_EQ(controller->GetHighScore(0, "a"), 700);
}

TEST_F(LevelControllerTest, OldWeekNumberScoresMoveToWeekIdsOnce) {
    // Old scores must be stored before Create, as they are expected to be converted when it
    // returns. Old keys hold the week number, new ones the week id.
    Prefs().SetInt("high_score_StoryMode_week-1", 400);
    Prefs().SetInt("high_score_StoryModeNoteUp_week-0", 90);
    LevelController* controller = Create(TwoWeeks());
    EXPECT_EQ(Prefs().GetInt("high_score_StoryMode_week-w1"), 400);
    EXPECT_EQ(Prefs().GetInt("high_score_StoryModeNoteUp_week-w0"), 90);
    EXPECT_TRUE(PlayerDataStore::IsHighScoreConverted());

    Prefs().SetInt("high_score_StoryMode_week-0", 999);
    controller->ConvertHighScoreOldToNew();
    EXPECT_EQ(Prefs().GetInt("high_score_StoryMode_week-w0"), 0) << "the migration runs once";
}

} // namespace
} // namespace game::test
