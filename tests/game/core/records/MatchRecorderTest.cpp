/*
 * Checks the starting values of a match record and how it collects pressed lanes.
 */
#include "game/core/records/MatchRecorder.h"

#include <gtest/gtest.h>

using game::MatchRecorder;

TEST(MatchRecorderTest, NewRecordIsEmptyAndAWin) {
    MatchRecorder record;
    EXPECT_TRUE(record.IsWin);
    EXPECT_EQ(record.Score, 0);
    EXPECT_EQ(record.MissCount, 0);
    EXPECT_EQ(record.GetPressedLaneCount(), 0);
    EXPECT_EQ(record.GetMatchGameMode(), game::GameMode::FreePlay);
}

TEST(MatchRecorderTest, PressedLanesAreDistinctInFirstPressOrder) {
    MatchRecorder record;
    // Lane 2 comes twice: the second press neither adds an entry nor moves the first, so four
    // presses count as three lanes.
    for (int lane : {2, 0, 2, 3}) record.AddPressedLane(lane);
    EXPECT_EQ(record.PressedLanes, (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(record.GetPressedLaneCount(), 3);
}
