/*
 * Checks the text helpers of GameUtils with tables of inputs and exact results, plus its
 * case-blind list search and animator lookup.
 */
#include "game/core/text/GameUtils.h"

#include <gtest/gtest.h>

using game::GameUtils;

TEST(GameUtilsTest, DurationsAndClockTimes) {
    struct Case {
        long long seconds;
        const char* duration;
        const char* clock;
    };
    // Durations leave out zero units but keep the seconds, so 3605 is "1h 5sec". Clock times grow
    // a field at a time, and hours are not padded after a day: 86400 is "1:0:00:00". Negative
    // input counts as 0.
    const Case cases[] = {
        {0, "0sec", "00"},
        {5, "5sec", "05"},
        {59, "59sec", "59"},
        {65, "1m 5sec", "01:05"},
        {605, "10m 5sec", "10:05"},
        {3600, "1h 0sec", "1:00:00"},
        {3605, "1h 5sec", "1:00:05"},
        {3725, "1h 2m 5sec", "1:02:05"},
        {86400, "1d 0sec", "1:0:00:00"},
        {90061, "1d 1h 1m 1sec", "1:1:01:01"},
        {-3, "0sec", "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::FormatDuration(c.seconds), c.duration) << c.seconds;
        EXPECT_EQ(GameUtils::FormatClockTime(c.seconds), c.clock) << c.seconds;
    }
}

TEST(GameUtilsTest, NumbersAndLookUps) {
    EXPECT_EQ(GameUtils::FormatNumber(1234567), "1,234,567");
    EXPECT_EQ(GameUtils::FormatNumber(0), "0");
    EXPECT_EQ(GameUtils::FormatNumber(-1000), "-1,000");
    EXPECT_TRUE(GameUtils::HasArrayItemIgnoreCase({"Alpha", "beta"}, "BETA"));
    // The whole item must match; a prefix is not enough.
    EXPECT_FALSE(GameUtils::HasArrayItemIgnoreCase({"Alpha"}, "alp"));
    EXPECT_FALSE(GameUtils::HasAnimatorParameter("Confirm", nullptr));
}
