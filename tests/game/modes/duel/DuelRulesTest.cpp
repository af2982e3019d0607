// The duel's rules that need no scene: which half a touch belongs to, whom a box scores for, the
// outcome of two scores, the score bar's share and ratio texts, and the record's mode.

#include "game/gameplay/TwoRallekScoreBoard.h"
#include "game/modes/duel/DuelMatchRecorder.h"
#include "game/modes/duel/TwoRallekGameController.h"
#include "game/modes/duel/TwoRallekHealthBar.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The centre line itself counts as the top half, so zero is true and the smallest step below it is
// false.
TEST(DuelRulesTest, ATouchFromTheCentreLineUpBelongsToTheTopHalf) {
    EXPECT_TRUE(TwoRallekGameController::IsTopHalf(0.0f));
    EXPECT_TRUE(TwoRallekGameController::IsTopHalf(3.0f));
    EXPECT_FALSE(TwoRallekGameController::IsTopHalf(-0.001f));
}

// The result is true exactly when both flags are equal. With player 1 on the player side, a top
// box scores for player 2; with the choice swapped, the bottom box does.
TEST(DuelRulesTest, ABoxScoresForTheSecondPlayerWhenItsHalfEqualsTheChoice) {
    struct Case {
        bool topHalf, selectPlayer1, second;
    };
    for (const Case c : {Case{false, true, false}, Case{true, true, true}, Case{false, false, true},
                         Case{true, false, false}})
        EXPECT_EQ(TwoRallekGameController::ScoresForSecondPlayer(c.topHalf, c.selectPlayer1), c.second)
            << "top " << c.topHalf << ", player 1 on the player side " << c.selectPlayer1;
}

// Builds the long name from the second character of the short one, so "P1" becomes "Player 1". The
// short name must therefore have at least two characters.
SongHitStats Player(const char* shortName) {
    return SongHitStats(std::string("Player ") + shortName[1], shortName, 10, 10, {}, 1.0f);
}

// The first player gets only COOL hits and the second only BAD ones, yet 3 to 3 is a draw, so the
// judgement does not weigh in this comparison.
TEST(DuelRulesTest, EqualScoresDrawAndAOnePointLeadWins) {
    struct Case {
        int firstCools, secondCools;
        DuelOutcome outcome;
    };
    for (const Case c : {Case{0, 0, DuelOutcome::Draw}, Case{3, 3, DuelOutcome::Draw},
                         Case{1, 0, DuelOutcome::FirstPlayerWin}, Case{2, 3, DuelOutcome::SecondPlayerWin}}) {
        TwoRallekScoreBoard board(Player("P1"), Player("P2"));
        EXPECT_EQ(board.GetWinner(), DuelOutcome::Draw);
        for (int i = 0; i < c.firstCools; ++i) board.AddHitPlayer1(1, Judgement::COOL);
        for (int i = 0; i < c.secondCools; ++i) board.AddHitPlayer2(1, Judgement::BAD);
        // ComputeWinner both returns the outcome and stores it for GetWinner, which answers Draw
        // on a new board.
        EXPECT_EQ(board.ComputeWinner(), c.outcome) << c.firstCools << " to " << c.secondCools;
        EXPECT_EQ(board.GetWinner(), c.outcome);
    }
}

// The hit for player 2 comes first so that a combo exists to lose. The miss by player 1 must leave
// that combo at 1.
TEST(DuelRulesTest, AMissCountsForItsPlayerOnly) {
    TwoRallekScoreBoard board(Player("P1"), Player("P2"));
    board.AddHitPlayer2(1, Judgement::GOOD);
    board.AddMissPlayer1();
    EXPECT_EQ(board.GetPlayer1Score().GetMissCount(), 1);
    EXPECT_EQ(board.GetPlayer1Score().GetCombo(), 0);
    EXPECT_EQ(board.GetPlayer2Score().GetMissCount(), 0);
    EXPECT_EQ(board.GetPlayer2Score().GetCombo(), 1);
}

// The share is the first score over the sum, so 30 and 10 give 30 / 40 = 0.75. Two zero scores
// give an even 0.5 instead of dividing by zero. The ratio text drops trailing zeros, so 2.0 reads
// x2.
TEST(DuelRulesTest, TheScoreBarSharesTheScoresAndWritesTheRatios) {
    EXPECT_FLOAT_EQ(TwoRallekHealthBar::ScoreShare(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(TwoRallekHealthBar::ScoreShare(30, 10), 0.75f);
    EXPECT_FLOAT_EQ(TwoRallekHealthBar::ScoreShare(10, 30), 0.25f);
    EXPECT_FLOAT_EQ(TwoRallekHealthBar::ScoreShare(0, 5), 0.0f);
    EXPECT_EQ(TwoRallekHealthBar::RatioText(1.25f), "Score x1.25");
    EXPECT_EQ(TwoRallekHealthBar::RatioText(2.0f), "Score x2");
}

TEST(DuelRulesTest, ADuelRecordAnswersTheDuelModeWhateverWasStored) {
    DuelMatchRecorder record;
    record.SetMatchGameMode(GameMode::FreePlay);
    EXPECT_EQ(record.GetMatchGameMode(), GameMode::TwoRallek);
    // Asks again through the base type, since code that holds the record as a plain MatchRecorder
    // must get the duel mode too.
    const MatchRecorder& base = record;
    EXPECT_EQ(base.GetMatchGameMode(), GameMode::TwoRallek);
}

} // namespace
} // namespace game
