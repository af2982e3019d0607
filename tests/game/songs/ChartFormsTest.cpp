/*
 * Feeds chart texts in the long and the compact form to LevelData::Init and compares the notes,
 * tempo and speed that come out. Text containing sectionNotes is read as the long form, which also
 * keeps its header in level; other text is read as compact. A table covers single rules of each
 * form, two fixtures show that both forms give the same notes, and the remaining tests cover the
 * header, refused texts, nesting depth and speed.
 */
#include "ChartTestSupport.h"
#include "engine/res/BoundedJson.h"
#include "game/songs/LevelData.h"

#include <cfloat>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace game {
namespace {

using test::Box;

// One chart text and what Init must read from it. Long-form times and lengths are milliseconds and
// come out as seconds: [1500,6,250,"alt",61] gives start 1.5, note_id 6, length 0.25, tag "alt"
// and midi 61. Without a fifth value midi repeats the note_id, so [500,1,0] has midi 1.
struct FormCase {
    const char* name;
    const char* text;
    std::vector<BoxBaseData> notes;
    // Stays 0 for a chart that gives no tempo or an unreadable one.
    int bpm = 0;
    float offsetSpeed = 0.0f;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormCase. A failure then shows the case name instead of a dump of the struct.
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartFormTable : public ::testing::TestWithParam<FormCase> {};

// In the long form a section's new tempo lands on the next note read, even when that section is
// empty, and a later change replaces one still waiting. With 150 and then 180.9 before any note,
// the note at 1 s gets 180, cut to a whole number, and the one at 2 s keeps -1.
TEST_P(ChartFormTable, ReadsNotesAndTempo) {
    const FormCase& c = GetParam();
    LevelData chart;
    ASSERT_TRUE(chart.Init("case", c.text));
    EXPECT_EQ(chart.boxesOriginal, c.notes);
    // Init leaves both lists equal, sorted by start time; notes with equal times keep their order
    // in the text.
    EXPECT_EQ(chart.boxes, c.notes);
    // Counts the notes actually read: a compact chart that claims 10 in e1 but holds two gives 2.
    EXPECT_EQ(chart.numNote, static_cast<int>(c.notes.size()));
    EXPECT_EQ(chart.bpm, c.bpm);
    EXPECT_FLOAT_EQ(chart.offsetSpeed, c.offsetSpeed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BothForms, ChartFormTable, ::testing::Values(
    FormCase{"long_tap_and_hold_keep_text_order_at_equal_times",
        R"({"song":{"bpm":100,"speed":1,"notes":[{"mustHitSection":true,"sectionNotes":
            [[1500,2,0],[1500,6,250,"alt",61],[500,1,0]]}]}})",
        {Box(0.5f, 1, 0, "", true, false, -1, 1), Box(1.5f, 2, 0, "", true, false, -1, 2),
         Box(1.5f, 6, 0.25f, "alt", true, false, -1, 61)},
        100},
    FormCase{"long_partner_section_only_for_values_below_4",
        R"({"song":{"notes":[{"partnerSection":true,"sectionNotes":[[0,6,0],[0,2,0]]}]}})",
        {Box(0, 6, 0, "", false, false, -1, 6), Box(0, 2, 0, "", false, true, -1, 2)}, 0},
    FormCase{"long_tempo_of_an_empty_section_goes_to_the_next_first_note",
        R"({"song":{"bpm":120,"notes":[{"changeBPM":true,"bpm":150,"sectionNotes":[]},
            {"sectionNotes":[[1000,0,0],[1100,1,0]]}]}})",
        {Box(1.0f, 0, 0, "", false, false, 150, 0), Box(1.1f, 1, 0, "", false, false, -1, 1)}, 120},
    FormCase{"long_second_tempo_in_a_row_replaces_the_first",
        R"({"song":{"notes":[{"changeBPM":true,"bpm":150,"sectionNotes":[]},
            {"changeBPM":true,"bpm":180.9,"sectionNotes":[[1000,0,0],[2000,0,0]]}]}})",
        {Box(1.0f, 0, 0, "", false, false, 180, 0), Box(2.0f, 0, 0, "", false, false, -1, 0)}, 0},
    FormCase{"long_numbers_as_text_and_a_number_tag",
        R"({"song":{"bpm":"128","notes":[{"sectionNotes":[["2000","3.9",0,12],[2500,1,0,null]]}]}})",
        {Box(2.0f, 3, 0, "12", false, false, -1, 3), Box(2.5f, 1, 0, "null", false, false, -1, 1)}, 128},
    FormCase{"long_unreadable_values_read_as_0",
        R"({"song":{"bpm":true,"notes":[{"mustHitSection":"yes","sectionNotes":[["abc",{},null,"t","x"],[1,2]]}]}})",
        {Box(0, 0, 0, "t", false, false, -1, 0), Box(0.001f, 2, 0, "", false, false, -1, 2)}, 0},
    FormCase{"long_event_entries_are_kept",
        R"({"song":{"notes":[{"sectionNotes":[[500,-1,0,"Hey!"]]}]}})",
        {Box(0.5f, -1, 0, "Hey!", false, false, -1, -1)}, 0},
    FormCase{"long_out_of_range_numbers_are_clamped",
        R"({"song":{"notes":[{"sectionNotes":[[1e300,1e20,-1e300,0,-99999999999],["1e999",0,0]]}]}})",
        {Box(0, 0, 0, "", false, false, -1, 0), Box(FLT_MAX, INT_MAX, -FLT_MAX, "0", false, false, -1, INT_MIN)},
        0},
    FormCase{"compact_short_keys",
        R"({"bpm":140,"speed_offset":0.5,"c1":3,"g1":[{"o1":[[{"h1":2,"f1":true,"b1":1.5,"n1":0.25,
            "q1":"up","bpm":160,"midi":62}]]}]})",
        {Box(1.5f, 2, 0.25f, "up", true, false, 160, 62)}, 140, 0.5f},
    FormCase{"compact_tag_b1_stays_b1",
        R"({"g1":[{"o1":[[{"h1":1,"b1":0.5,"q1":"b1"},{"h1":0,"b1":0.75,"q1":"xa1yb1"}]]}]})",
        {Box(0.5f, 1, 0, "b1"), Box(0.75f, 0, 0, "xa1yb1")}},
    FormCase{"compact_numbers_with_exponents",
        R"({"bpm":1.5e2,"g1":[{"o1":[[{"h1":2,"b1":2e1,"n1":5e-1,"midi":6E1}]]}]})",
        {Box(20.0f, 2, 0.5f, "", false, false, -1, 60)}, 150},
    FormCase{"compact_long_keys_and_null_values",
        R"({"track_1":[{"notes":[[{"note_id":1,"start_time":1,"mustHitSection":true,"note_tag":null,
            "bpm":null,"midi":null}]]}]})",
        {Box(1.0f, 1, 0, "", true)}},
    FormCase{"compact_full_key_wins_over_its_short_key",
        R"({"g1":[{"o1":[[{"h1":1,"note_id":2,"b1":1}]]}]})",
        {Box(1.0f, 2)}},
    FormCase{"compact_tag_object_keeps_its_keys",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1,"q1":{"b1":2}}]]}]})",
        {Box(1.0f, 1, 0, "{b1:2}")}},
    FormCase{"compact_notes_are_sorted_across_segments",
        R"({"g1":[{"o1":[[{"h1":0,"b1":3}],[{"h1":1,"b1":1}]]},{"o1":[[{"h1":2,"b1":2},"junk"]]},"junk"]})",
        {Box(1.0f, 1), Box(2.0f, 2), Box(3.0f, 0)}},
    FormCase{"compact_count_is_the_notes_read_not_the_claim",
        R"({"e1":10,"g1":[{"o1":[[{"h1":0,"b1":1},{"h1":1,"b1":2}]]}]})",
        {Box(1.0f, 0), Box(2.0f, 1)}},
    FormCase{"long_text_without_sectionNotes_reads_as_compact",
        R"({"song":{"bpm":100,"notes":[{"mustHitSection":true}]}})",
        {}}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ChartForms, CompactFixtureEqualsLongFixture) {
    LevelData longChart;
    LevelData compactChart;
    ASSERT_TRUE(longChart.Init("long_basic", test::ChartFixture("long_basic.json")));
    ASSERT_TRUE(compactChart.Init("compact_basic", test::ChartFixture("compact_basic.json")));

    // Raw note_id values above 3 are kept as they are, and the tempo changes sit on the notes at
    // 2.0 s and 3.0 s. The tags "b1" and "20" must come through as plain text, although b1 is also
    // a short key of the compact form.
    std::vector<BoxBaseData> expected{
        Box(1.0f, 6, 0.25f, "hey", true, false, -1, 61), Box(1.5f, 2, 0, "", true, false, -1, 2),
        Box(2.0f, 1, 0, "b1", false, false, 150, 1),     Box(2.25f, 5, 0, "", false, false, -1, 5),
        Box(3.0f, 3, 0.5f, "20", true, false, 100, 64),
    };
    EXPECT_EQ(longChart.boxesOriginal, expected);
    // Compared with the long chart, which was just checked against the expected list, so one list
    // covers both forms.
    EXPECT_EQ(compactChart.boxesOriginal, longChart.boxesOriginal);
    EXPECT_EQ(compactChart.bpm, 120);
    EXPECT_EQ(longChart.bpm, 120);
    EXPECT_FLOAT_EQ(compactChart.offsetSpeed, longChart.offsetSpeed);
    EXPECT_FLOAT_EQ(longChart.offsetSpeed, 3.125f);
    EXPECT_EQ(compactChart.numNote, longChart.numNote);
    EXPECT_FALSE(compactChart.level.has_value());
}

TEST(ChartForms, LongHeaderIsNormalised) {
    LevelData chart;
    ASSERT_TRUE(chart.Init("long_basic", test::ChartFixture("long_basic.json")));
    ASSERT_TRUE(chart.level.has_value());
    const Level& song = chart.level->song;
    EXPECT_EQ(song.song, "winter-road");
    EXPECT_EQ(song.partnerVersion, "gf");
    EXPECT_EQ(song.player1, "bf");
    EXPECT_EQ(song.player2, "dad");
    // An absent third player stays unset, whereas an absent song name, checked below, reads as
    // empty text.
    EXPECT_FALSE(song.player3.has_value());
    EXPECT_EQ(song.needsVoices, "true");
    // Asserted because the lines below index into the sections.
    ASSERT_EQ(song.notes.size(), 4u);
    EXPECT_TRUE(song.notes[1].changeBPM);
    EXPECT_EQ(song.notes[1].bpm, 150);
    EXPECT_EQ(song.notes[0].sectionBeats, 4);

    // When the header has both partner and partnerVersion, partnerVersion wins: "gf" and "pico"
    // give "pico".
    LevelData own;
    ASSERT_TRUE(own.Init(
        "own", R"({"song":{"partner":"gf","partnerVersion":"pico","notes":[{"sectionNotes":[]}]}})"));
    EXPECT_EQ(own.level->song.partnerVersion, "pico");
    EXPECT_EQ(own.level->song.song, "");
}

TEST(ChartForms, TextsThatAreNotChartsAreRefusedAndLeaveTheChartEmpty) {
    // Covers empty text, valid JSON that is not an object, objects cut off in either form, and
    // complete charts followed by more text. The bare string "sectionNotes" contains the long
    // form's marker yet is no chart.
    for (const char* text : {"", "not json", "[1,2,3]", R"({"song": {"sectionNotes": [)", "\"sectionNotes\"",
                             "42", R"({"g1": [)", R"({"song":{"notes":[{"sectionNotes":[]}]}} x)",
                             R"({"g1":[]} {})", R"({"g1":[]}])"}) {
        // A new chart for each text, so the empty lists below cannot be affected by an earlier
        // round.
        LevelData chart;
        EXPECT_FALSE(chart.Init("broken", text)) << text;
        EXPECT_TRUE(chart.boxesOriginal.empty()) << text;
        EXPECT_TRUE(chart.boxes.empty()) << text;
        EXPECT_FALSE(chart.level.has_value()) << text;
    }
    LevelData blanksAfter;
    // Blanks after the closing brace are accepted, unlike the trailing text above, and a chart
    // with no notes still loads.
    EXPECT_TRUE(blanksAfter.Init("blanks", "{\"g1\":[]} \n\t "));
}

// Nesting is counted before any tree is built: a chart within the bound loads, a deeper one is
// refused as a whole (the tree's copies and printing recurse once per level).
TEST(ChartForms, DeeplyNestedTextIsRefusedAtTheBound) {
    // The nesting hangs under "x", a key the notes do not use. The outer object is one level
    // itself, so max - 1 brackets reach exactly the bound.
    const auto compact = [](std::size_t depth) {
        return R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}],"x":)" + std::string(depth, '[') +
               std::string(depth, ']') + "}";
    };
    // The nesting takes the place of a note's tag. Six levels enclose it: the outer object, song,
    // the notes list, the section, its sectionNotes list and the note, hence max - 6 below.
    const auto longForm = [](std::size_t depth) {
        return R"({"song":{"notes":[{"sectionNotes":[[0,1,0,)" + std::string(depth, '[') +
               std::string(depth, ']') + "]]}]}}";
    };
    const std::size_t max = engine::res::MAX_JSON_DEPTH;
    LevelData chart;
    ASSERT_TRUE(chart.Init("compact within the bound", compact(max - 1)));
    EXPECT_EQ(chart.boxes.size(), 1u);
    ASSERT_TRUE(chart.Init("long within the bound", longForm(max - 6)));
    // Still one note after a second Init on the same chart: loading replaces the earlier notes
    // rather than adding to them.
    EXPECT_EQ(chart.boxes.size(), 1u);
    EXPECT_FALSE(chart.Init("compact too deep", compact(200000)));
    EXPECT_FALSE(chart.Init("long too deep", longForm(200000)));
}

TEST(ChartForms, SpeedFactorIsScaledByTheGivenBaseSpeedAndAMissingOneIsTheBase) {
    struct Case {
        const char* header; // members of "song" before "notes"
        // The difference from the base speed, not the speed itself: 8 * 1.25 - 8 = 2. An offset of
        // 0 therefore means the base speed unchanged.
        float offsetSpeed;
    } const cases[] = {
        {R"("speed":1.25,)", 2.0f},
        // Without a usable factor the notes would stand still: the base speed instead.
        {"", 0.0f},
        {R"("speed":0,)", 0.0f},
        {R"("speed":-2,)", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        LevelData chart;
        // Has to be set before Init, which works out offsetSpeed from it.
        chart.options.baseBoxSpeed = 8.0f;
        // The empty sectionNotes list is there to have the text read as the long form, where speed
        // is a factor; the compact speed_offset is taken as the offset directly.
        ASSERT_TRUE(chart.Init("speed", std::string(R"({"song":{)") + c.header +
                                            R"("notes":[{"sectionNotes":[]}]}})"));
        EXPECT_FLOAT_EQ(chart.offsetSpeed, c.offsetSpeed);
        // Base plus offset is the resulting speed. Scaling by -2 would make it -16, so a zero or
        // negative factor must fall back to the base.
        EXPECT_GT(chart.options.baseBoxSpeed + chart.offsetSpeed, 0.0f);
    }
}

} // namespace
} // namespace game
