// The tile-hop chart: holds cut into tiles, events dropped, tiles linked in time order.

#include "game/songs/TilesHopLevelData.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using TilesHop::TilesHopLevelData;

// The lane defaults to 0 for cases where only time and length matter.
SectionNoteData Tile(float time, float length, int lane = 0) {
    SectionNoteData t;
    t.time = time;
    t.length = length;
    t.lane = lane;
    return t;
}

TEST(TilesHopLevelDataTest, HoldsBecomeRowsOfTilesAndTheLinksFollowTime) {
    struct Case {
        float length;
        // The count is the number of whole 0.2 s steps in the hold: 0.35 gives 1, 0.4 gives 2, and
        // 1.05 gives 5 with the rest dropped.
        int pieces;
    } const cases[] = {{0.35f, 1}, {0.4f, 2}, {1.05f, 5}};
    for (const Case& c : cases) {
        std::vector<SectionNoteData> tiles{Tile(1.0f, c.length)};
        TilesHopLevelData::SplitLinkAndSort(tiles);
        ASSERT_EQ(static_cast<int>(tiles.size()), c.pieces) << c.length;
        for (int i = 0; i < c.pieces; ++i) {
            EXPECT_NEAR(tiles[i].time, 1.0f + 0.2f * i, 1e-5f);
            // Each piece keeps the length of the whole hold, not its own 0.2 s share.
            EXPECT_FLOAT_EQ(tiles[i].length, c.length);
            // The first tile of a hold is not marked as a piece, and a hold too short to be cut
            // has neither mark.
            EXPECT_EQ(tiles[i].isHoldPiece, i > 0 && c.pieces > 1);
            EXPECT_EQ(tiles[i].isLastHoldPiece, c.pieces > 1 && i == c.pieces - 1);
        }
    }
    // A hold whose pieces pass a later tap: the links run in time order, numbered after the sort.
    std::vector<SectionNoteData> tiles{Tile(0.0f, 0.6f, 1), Tile(0.3f, 0.0f, 2)};
    // The 0.6 s hold becomes tiles at 0, 0.2 and 0.4, so the tap at 0.3 ends up at index 2.
    TilesHopLevelData::SplitLinkAndSort(tiles);
    ASSERT_EQ(tiles.size(), 4u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].noteIndex, static_cast<int>(i));
        // The links are addresses of elements in this vector. They can be set only after sorting,
        // and adding or moving tiles later would leave them pointing at the wrong place.
        EXPECT_EQ(tiles[i].previousNote, i ? &tiles[i - 1] : nullptr);
        EXPECT_EQ(tiles[i].nextNote, i + 1 < tiles.size() ? &tiles[i + 1] : nullptr);
        if (i) {
            EXPECT_LE(tiles[i - 1].time, tiles[i].time);
        }
    }
    EXPECT_EQ(tiles[2].lane, 2);
}

TEST(TilesHopLevelDataTest, ALongChartDropsEventsAndSwappingTwiceRestoresTheSides) {
    TilesHopLevelData chart;
    const auto song = chart.LoadV2(R"({"song":{"song":"T","bpm":120,"speed":1,"notes":[
        {"mustHitSection":true,"sectionNotes":[[1000,1,0,"\"singer\""],[500,-1,"Add Camera Zoom","",""],[2000,0,400]]},
        {"mustHitSection":false,"sectionNotes":[[1500,2,0]]}]}})");
    ASSERT_TRUE(song.has_value());
    ASSERT_EQ(chart.listNotesData.size(), 4u); // 1 s, 1.5 s, and the hold in two tiles
    // The notes end up in listNotesData alone; the box list and its count stay empty.
    EXPECT_TRUE(chart.boxes.empty());
    EXPECT_EQ(chart.numNote, 0);
    // The event at 500 ms is the earliest entry, so a first tile at 1 s shows that it was dropped.
    EXPECT_FLOAT_EQ(chart.listNotesData[0].time, 1.0f);
    EXPECT_FALSE(chart.listNotesData[1].mustHitSection);
    // The sides are checked after both swaps, so this proves that the second undoes the first, not
    // what a single swap gives.
    chart.SwapData();
    chart.SwapData();
    EXPECT_TRUE(chart.listNotesData[0].mustHitSection);
    EXPECT_FALSE(chart.listNotesData[1].mustHitSection);
}

} // namespace
} // namespace game::test
