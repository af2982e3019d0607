/*
 * Feeds hits and misses straight into the statistics of one player and checks the points, combo
 * and counts, with no scene involved. The first test is a single running sequence, so each
 * expected total builds on the calls before it.
 */
#include "game/gameplay/SongHitStats.h"

#include <gtest/gtest.h>

using game::Judgement;
using game::SongHitStats;

TEST(SongHitStatsTest, PointsAreWeightedAndRoundedHalfToEven) {
    SongHitStats p1("Player 1", "P1", 40, 20, {}, 1.25f);
    EXPECT_FLOAT_EQ(p1.GetNoteScore(), 5.0f);
    EXPECT_FLOAT_EQ(p1.GetPlainNoteScore(), 2.5f);

    p1.Hit(1, Judgement::GOOD); // 2.5 -> 2
    EXPECT_EQ(p1.GetScore(), 2);
    p1.Hit(1, Judgement::COOL); // 1.25 -> 1
    EXPECT_EQ(p1.GetScore(), 3);
    // Rounding is done per hit: five times 1.25 adds 5, not 6.
    for (int i = 0; i < 5; ++i) p1.Hit(1, Judgement::BAD); // scores like a COOL, keeps the combo
    EXPECT_EQ(p1.GetCombo(), 7);
    EXPECT_EQ(p1.GetScore(), 8);
    p1.Hit(3, Judgement::PERFECT); // combo 8: 1.25 x (3 + 5)
    EXPECT_EQ(p1.GetScore(), 18);
    // The first argument of Hit counts here: seven hits of 1 and one of 3 make 10, and the miss
    // below takes 1 off.
    EXPECT_EQ(p1.GetHitBalance(), 10);

    p1.Miss();
    EXPECT_EQ(p1.GetCombo(), 0);
    EXPECT_EQ(p1.GetHitBalance(), 9);
    p1.Hit(1, Judgement::PERFECT); // combo 1: 1.25 x 4 = 5
    EXPECT_EQ(p1.GetScore(), 23);
    EXPECT_EQ(p1.GetPerfectCount(), 2);
    EXPECT_EQ(p1.GetBadCount(), 5);
    EXPECT_EQ(p1.GetMissCount(), 1);
}

TEST(SongHitStatsTest, PlayerWithoutNotesHasNoShareAndIdsDiffer) {
    SongHitStats none("Player 2", "P2", 0, 0, {}, 1.0f);
    EXPECT_EQ(none.GetNoteScore(), 0.0f);
    EXPECT_EQ(none.GetPlainNoteScore(), 0.0f);
    EXPECT_NE(none.GetId(), SongHitStats("Player 1", "P1", 1, 1, {}, 1.0f).GetId());
    EXPECT_EQ(none.ToString(), "miss: 0, hit: 0, perfect: 0, total notes: 0, note score: 0");
}
