/*
 * Checks a note's default values, where a bpm of -1 means no tempo change, and what a length adds
 * to it.
 */
#include "game/songs/BoxBaseData.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BoxBaseData, PlainNoteChangesNothingAndHoldsEndAfterTheirLength) {
    BoxBaseData plain;
    EXPECT_EQ(plain.bpm, -1);
    EXPECT_EQ(plain.mappingItem, nullptr);
    EXPECT_FALSE(plain.isGenerate || plain.isSkip || plain.isMapped || plain.isHeroVoice || plain.isOpVoice);
    EXPECT_FALSE(plain.IsLongNote());
    EXPECT_EQ(plain.end_time(), plain.start_time);

    BoxBaseData hold = plain;
    hold.start_time = 2.0f;
    hold.length = 0.5f;
    EXPECT_TRUE(hold.IsLongNote());
    // The end is start plus length, 2.0 + 0.5; a zero length leaves both equal.
    EXPECT_FLOAT_EQ(hold.end_time(), 2.5f);
    EXPECT_NE(hold, plain);
}

} // namespace
} // namespace game
