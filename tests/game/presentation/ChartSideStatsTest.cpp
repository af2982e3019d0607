/*
 * Checks how a chart's notes are weighed for each side and turned into score ratios, where the
 * side with more weight gets the smaller ratio.
 */
#include "game/presentation/effects/ChartSideStats.h"

#include "game/songs/LevelData.h"

#include <gtest/gtest.h>

namespace game {
namespace {

BoxBaseData Note(bool player, float length = 0) {
    BoxBaseData n;
    n.mustHitSection = player;
    n.length = length;
    return n;
}

TEST(ChartSideStats, HoldNotesWeighByTheirSize) {
    // The pair 2.8 and 2.79 pins the step from weight 1 to weight 2, and the 0.5 case shows that
    // even a very small size still weighs 1.
    struct Case {
        float size;
        int weight;
    } cases[] = {{2.8f, 2}, {2.79f, 1}, {4.9f, 4}, {0.5f, 1}};
    for (const Case& c : cases) EXPECT_EQ(ChartSideStats::Weight(c.size, 1.6f), c.weight) << c.size;
}

TEST(ChartSideStats, RatiosBalanceTheSidesAndSumToTwo) {
    LevelData chart;
    // At speed 1 a length is its size: a hold of 4.9 weighs 4, the short notes 1 each.
    chart.boxes = {Note(true), Note(true, 4.9f), Note(false), Note(false)};
    const ChartSideStats stats(chart, 1.0f);
    EXPECT_EQ(stats.playerWeight, 5);
    EXPECT_EQ(stats.playerCount, 2);
    EXPECT_EQ(stats.opponentWeight, 2);
    EXPECT_EQ(stats.totalWeight, 7);
    EXPECT_EQ(stats.totalCount, 4);
    // Each ratio is twice the other side's share of the weight, kept in hundredths: 2 * 2 / 7 =
    // 0.571 gives 0.57, and 2 * 5 / 7 = 1.429 gives 1.43.
    EXPECT_FLOAT_EQ(stats.playerScoreRatio, 0.57f);
    EXPECT_FLOAT_EQ(stats.opponentScoreRatio, 1.43f);
    EXPECT_FLOAT_EQ(stats.playerScoreRatio + stats.opponentScoreRatio, 2.0f);

    // With all the weight on one side the ratios reach their limits, 0 and 2.
    chart.boxes = {Note(true), Note(true)};
    const ChartSideStats onlyPlayer(chart, 1.0f);
    EXPECT_FLOAT_EQ(onlyPlayer.playerScoreRatio, 0.0f);
    EXPECT_FLOAT_EQ(onlyPlayer.opponentScoreRatio, 2.0f);

    chart.boxes.clear();
    const ChartSideStats empty(chart);
    EXPECT_FLOAT_EQ(empty.playerScoreRatio, 1.0f) << "no notes: nothing to balance, and no NaN";
    EXPECT_FLOAT_EQ(empty.opponentScoreRatio, 1.0f);
}

} // namespace
} // namespace game
