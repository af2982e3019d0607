/*
 * Builds voices from short JSON texts and checks which regions survive, which region answers a key
 * and how far a chart shifts the voice. The constructor does the parsing, so Items and the key
 * statistics can be read straight away. SetLevelOffset then compares averageKey with the chart's
 * average.
 */
#include "game/presentation/characters/SoundFontData.h"

#include "game/songs/LevelData.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using SoundFontDataTest = testsupport::EngineTest;

TEST_F(SoundFontDataTest, FindsTheRegionForAKey) {
    SoundFontData voice(nullptr, "test",
                        R"([{"key": 72, "offset": 200}, {"key": 48}, {"key": 60, "offset": 100},
                                            {"key": -1, "pitch_keycenter": 55, "lokey": 50, "hikey": 58}])");
    ASSERT_EQ(voice.Items.size(), 3u) << "keyed regions drop the range regions";
    EXPECT_EQ(voice.Items.front().key, 48) << "sorted by key";
    EXPECT_EQ(voice.averageKey, 60);
    EXPECT_EQ(voice.minKey, 48);
    EXPECT_EQ(voice.maxKey, 72);
    struct Case {
        int key, region;
    } cases[] = {{60, 60}, {61, 72}, {80, 72}, {30, 48}, {48, 48}};
    for (const Case& c : cases) {
        const SFZItem* item = voice.FindItem(c.key);
        ASSERT_TRUE(item) << c.key;
        EXPECT_EQ(item->key, c.region) << c.key;
    }
}

TEST_F(SoundFontDataTest, RangeRegionsUseTheirRecordedKey) {
    SoundFontData voice(nullptr, "ranges", R"([{"lokey": 40, "hikey": 59, "pitch_keycenter": 50},
                                              {"lokey": 60, "hikey": 80, "pitch_keycenter": 70},
                                              {"lokey": 0, "hikey": 10}])");
    ASSERT_EQ(voice.Items.size(), 2u) << "a range region without a recorded key is dropped";
    // The recorded keys 50 and 70 average to 60; the dropped third region has no part in it.
    EXPECT_EQ(voice.averageKey, 60);
    ASSERT_TRUE(voice.FindItem(65));
    EXPECT_EQ(voice.FindItem(65)->GetRootKey(), 70);
}

TEST_F(SoundFontDataTest, AVoiceWithoutRegionsIsNoVoice) {
    // An empty list, a region with neither key nor range, an object in place of a list and text
    // that does not parse end alike: no regions, an average of 0 and null from FindItem.
    for (const char* text : {"[]", R"([{"key": -1}])", "{}", "not json"}) {
        SoundFontData voice(nullptr, "empty", text);
        EXPECT_TRUE(voice.Items.empty()) << text;
        EXPECT_EQ(voice.averageKey, 0) << text;
        EXPECT_EQ(voice.FindItem(60), nullptr) << text;
    }
}

// The offset is the voice's average minus the chart's, cut to a multiple of 12: 66 - 50 = 16 gives
// 12, 60 - 66 = -6 gives 0, and 80 - 50 = 30 gives 24, not 36.
TEST_F(SoundFontDataTest, TheLevelOffsetMovesWholeOctaves) {
    struct Case {
        int averageKey, chartAverage, offset;
    } cases[] = {{66, 50, 12}, {50, 66, -12}, {60, 66, 0}, {80, 50, 24}};
    for (const Case& c : cases) {
        SoundFontData voice(nullptr, "octaves", "[{\"key\": " + std::to_string(c.averageKey) + "}]");
        LevelData chart;
        chart.averageHeroMidi = c.chartAverage;
        voice.SetLevelOffset(chart);
        EXPECT_EQ(voice.offsetKey, c.offset) << c.averageKey << " against " << c.chartAverage;
    }
}

} // namespace
} // namespace game
