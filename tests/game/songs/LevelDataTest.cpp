/*
 * Checks the chart loader from parsed notes to the notes handed out during play. boxesOriginal
 * keeps the parsed notes and boxes is the working copy: BuildPlayList fills it, and ProcessData
 * applies mapping rules and thinning to it, so processing can be repeated. Further tests cover
 * tempo stretches, fetching by time, draw order, pitch averages and matching a voice chart to the
 * main one. Many charts are built in memory through ChartOf, others are parsed with Init.
 */
#include "game/songs/LevelData.h"

#include "ChartTestSupport.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game {
namespace {

using test::Box;

// A chart loader holding the given notes as if they had just been read.
LevelData ChartOf(std::vector<BoxBaseData> notes, int bpm = 120) {
    LevelData chart;
    chart.bpm = bpm;
    chart.boxesOriginal = std::move(notes);
    // Fills boxes from boxesOriginal. Options are still at their defaults here, so a test that
    // changes them has to call ProcessData afterwards.
    chart.BuildPlayList();
    return chart;
}

// Thinning marks notes with isSkip and does not erase them, so the size of boxes says nothing
// about how many remain.
int Kept(const LevelData& chart) {
    return static_cast<int>(std::count_if(chart.boxes.begin(), chart.boxes.end(),
                                          [](const BoxBaseData& b) { return !b.isSkip; }));
}

// The step and beat numbers are totals up to the start of a stretch, not its own length: the
// second stretch, 10 s at 150 bpm, would itself give 100 and 25. The tempo that begins at 20 s is
// not closed by another change and gets no entry.
TEST(LevelDataTempo, EveryTempoChangeClosesAStretch) {
    LevelData chart;
    ASSERT_TRUE(chart.Init("tempo", test::ChartFixture("tempo_changes.json")));
    ASSERT_EQ(chart.listBPMChanged.size(), 2u);
    EXPECT_EQ(chart.listBPMChanged[0], (BPMInfo{0.0f, 10.0f, 100, 150, 0, 0}));
    // 10 s at 100 bpm: 1000 / 15 steps and 1000 / 60 beats, truncated.
    EXPECT_EQ(chart.listBPMChanged[1], (BPMInfo{10.0f, 20.0f, 150, 120, 66, 16}));
}

TEST(LevelDataTempo, NotesWithoutAPositiveTempoChangeNothing) {
    LevelData chart;
    ASSERT_TRUE(
        chart.Init("c", R"({"bpm":100,"g1":[{"o1":[[{"b1":1,"bpm":0},{"b1":2,"bpm":-5},{"b1":3}]]}]})"));
    EXPECT_TRUE(chart.listBPMChanged.empty());
}

// With bpm 0 the time per beat is 0, not infinite. Notes at exactly equal times still form a row,
// so three become two, and the first voice note still goes to the player.
TEST(LevelDataTempo, NoTempoNeverDividesByZero) {
    LevelData chart = ChartOf({Box(1, 0, 0, "", true), Box(1, 1, 0, "", true), Box(1, 2, 0, "", true)}, 0);
    EXPECT_EQ(chart.TimePerBeat(), 0.0f);
    chart.options.combineNotes = true;
    chart.options.difficulty = 0;
    chart.ProcessData();
    EXPECT_EQ(Kept(chart), 2);

    LevelData voice = ChartOf({Box(1, 0), Box(2, 0)});
    voice.PrepareVoiceData(chart, 0.2f, 0.5f, false);
    EXPECT_TRUE(voice.boxes[0].isHeroVoice);
}

// Values 3 and 8 lie just outside the converted range. Hero to opponent turns 4 over, while 7 is
// already the opponent's; opponent to hero turns 7 over, while 4 is already the player's.
TEST(LevelDataMapping, SideConversionMovesValues4To7) {
    auto notes = [] {
        return std::vector<BoxBaseData>{Box(1, 3, 0, "", true), Box(2, 4, 0, "", true),
                                        Box(3, 7, 0, "", false), Box(4, 8, 0, "", true)};
    };
    LevelData heroToOp;
    heroToOp.noteMapping = ChartNoteMapping{true, true, nullptr};
    heroToOp.boxesOriginal = notes();
    heroToOp.BuildPlayList();
    std::vector<bool> sides;
    for (const auto& b : heroToOp.boxes) sides.push_back(b.mustHitSection);
    EXPECT_EQ(sides, (std::vector<bool>{true, false, false, true})); // the first flag wins
    // The side conversion reaches the original notes too, unlike the rule rewrites, which change
    // only the copy.
    EXPECT_FALSE(heroToOp.boxesOriginal[1].mustHitSection);

    LevelData opToHero;
    opToHero.noteMapping = ChartNoteMapping{false, true, nullptr};
    opToHero.boxesOriginal = notes();
    opToHero.BuildPlayList();
    sides.clear();
    for (const auto& b : opToHero.boxes) sides.push_back(b.mustHitSection);
    EXPECT_EQ(sides, (std::vector<bool>{true, true, true, true}));
}

// Each run starts from the parsed note, so processing twice gives 1 + 10 = 11 again and not 21.
// Returning false leaves the copy without a rewrite.
TEST(LevelDataMapping, RulesSeeTheParsedNoteAndRewriteOnlyTheCopy) {
    LevelData chart;
    int calls = 0;
    chart.noteMapping = ChartNoteMapping{};
    chart.noteMapping->apply = [&calls](const BoxBaseData& parsed, BoxBaseData& copy) {
        ++calls;
        if (parsed.note_tag != "swap") return false;
        copy.note_id = parsed.note_id + 10;
        copy.isMapped = true;
        return true;
    };
    ASSERT_TRUE(chart.Init("m", R"({"g1":[{"o1":[[{"h1":1,"b1":1,"q1":"swap"},{"h1":2,"b1":2}]]}]})"));
    EXPECT_EQ(chart.boxes[0].note_id, 11);
    EXPECT_EQ(chart.boxesOriginal[0].note_id, 1);

    chart.boxes[1].isGenerate = true; // spawned notes are left alone
    calls = 0;
    chart.ProcessData();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chart.boxes[0].note_id, 11); // a second run maps the same way
}

// One thinning scenario: combine, difficulty and swap become play options, bpm sets how close in
// time notes must be to form a row, and kept is the expected number of unskipped notes in the
// whole chart.
struct ThinCase {
    const char* name;
    bool combine;
    int difficulty;
    bool swap;
    int bpm;
    std::vector<BoxBaseData> notes;
    int kept;
};

// A row is thinned only on the two lower difficulties, with the setting on and a note of the
// playing side in it; swap makes that the opponent's side. At tempo 2, the notes at 1, 1.5 and 2 s
// form a row that keeps two, and 3.5 stands alone, which makes 3.
TEST(LevelDataThinning, RowsOfMoreThanTwoKeepTwo) {
    const auto row3 =
        std::vector<BoxBaseData>{Box(1, 0, 0, "", true), Box(1, 1, 0, "", true), Box(1, 2, 0, "", false)};
    const ThinCase cases[] = {
        {"easy_row_of_three", true, 0, false, 120, row3, 2},
        {"normal_row_of_three", true, 1, false, 120, row3, 2},
        {"hard_untouched", true, 2, false, 120, row3, 3},
        {"setting_off", false, 0, false, 120, row3, 3},
        {"opponent_only_row_untouched",
         true,
         0,
         false,
         120,
         {Box(1, 0, 0, "", false), Box(1, 1, 0, "", false), Box(1, 2, 0, "", false)},
         3},
        {"swapped_sides_thin_the_opponent_row",
         true,
         0,
         true,
         120,
         {Box(1, 0, 0, "", false), Box(1, 1, 0, "", false), Box(1, 2, 0, "", false)},
         2},
        // The integer tolerance is 0 at any usual tempo: only exactly equal times form a row.
        {"near_but_not_equal_times",
         true,
         0,
         false,
         120,
         {Box(1, 0, 0, "", true), Box(1.001f, 1, 0, "", true), Box(1.002f, 2, 0, "", true)},
         3},
        {"tempo_2_gives_one_second",
         true,
         0,
         false,
         2,
         {Box(1, 0, 0, "", true), Box(1.5f, 1, 0, "", true), Box(2, 2, 0, "", true),
          Box(3.5f, 3, 0, "", true)},
         3},
        {"two_rows_each_keep_two",
         true,
         0,
         false,
         150,
         {Box(1, 0, 0, "", true), Box(1, 1, 0, "", true), Box(1, 2, 0, "", true), Box(1, 3, 0, "", true),
          Box(2, 0, 0, "", true), Box(2, 1, 0, "", true), Box(2, 2, 0, "", true)},
         4},
    };
    for (const ThinCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The random source may change which notes are dropped but not how many, so several seeds
        // must give the same count.
        for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            // Declared before the chart because the options hold its address, which has to stay
            // valid during ProcessData.
            engine::Random random(seed);
            LevelData chart = ChartOf(c.notes, c.bpm);
            chart.options = ChartPlayOptions{6.25f, c.combine, c.difficulty, c.swap, &random};
            chart.ProcessData();
            EXPECT_EQ(Kept(chart), c.kept) << "seed " << seed;
            // The skip marks belong to the working copy; on the originals they would carry over
            // into the next run.
            EXPECT_TRUE(std::none_of(chart.boxesOriginal.begin(), chart.boxesOriginal.end(),
                                     [](const BoxBaseData& b) { return b.isSkip; }));
        }
    }
}

// A note is due once its time is reached, so 4.0 includes the note at 4 s. Index 2 is already
// spawned and left out, which gives the values 0, 1 and 3. lastFetchedIndex starts at -1 and then
// keeps a note from being returned twice.
TEST(LevelDataFetch, DueNotesComeOnceInOrderAndSpawnedOnesArePassedOver) {
    LevelData chart = ChartOf({Box(1, 0), Box(2, 1), Box(3, 2), Box(4, 3), Box(5, 0)});
    EXPECT_TRUE(chart.GetNextNote(0.5f).empty());
    EXPECT_EQ(chart.lastFetchedIndex, -1);

    chart.boxes[2].isGenerate = true;
    auto due = chart.GetNextNote(4.0f);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].note_id, 0);
    EXPECT_EQ(due[1].note_id, 1);
    EXPECT_EQ(due[2].note_id, 3);
    EXPECT_EQ(chart.lastFetchedIndex, 3);
    EXPECT_TRUE(chart.GetNextNote(4.5f).empty());
    EXPECT_EQ(chart.GetNextNote(100.0f).size(), 1u);
    EXPECT_TRUE(chart.GetNextNote(200.0f).empty());
}

TEST(LevelDataSorting, CloseNotesOfOneLaneAndSideAreDrawnEarliestOnTop) {
    LevelData chart = ChartOf({
        Box(0.0f, 1, 0, "", true),
        Box(0.0f, 5, 0, "", false),
        Box(0.1f, 1, 0, "", true),
        Box(0.1f, -5),
        Box(0.2f, 1, 0, "", true),
        Box(0.2f, -1),
        Box(0.9f, 1, 0, "", true),
        Box(1.0f, 1, 0, "", false),
    });
    chart.CalculateOffsetSortingOrderForEachNote(10.0f, 1.6f);
    std::vector<int> orders;
    for (const auto& b : chart.boxesOriginal) orders.push_back(b.offsetSortingOrder);
    // Lane 1 of the player: 0.0, 0.1, 0.2 overlap, 0.9 stands alone. Events have no lane.
    EXPECT_EQ(orders, (std::vector<int>{2, 0, 1, 0, 0, 0, 0, 0}));
    // The order is worked out on the originals and must be the same on the working copies.
    for (std::size_t i = 0; i < chart.boxes.size(); ++i)
        EXPECT_EQ(chart.boxes[i].offsetSortingOrder, orders[i]);
}

// The remainder keeps the sign of the pitch: 61 gives 1, 64 gives 0 and -5 gives -1. Averages are
// whole numbers, so (61 + 64) / 2 is 62.
TEST(LevelDataPitch, ValuesBecomePitchMod4AndSidesAreAveraged) {
    LevelData chart = ChartOf({Box(1, 0, 0, "", true, false, -1, 61), Box(2, 0, 0, "", true, false, -1, 64),
                               Box(3, 0, 0, "", false, false, -1, -5)});
    chart.CaculateMidi();
    EXPECT_EQ(chart.boxes[0].note_id, 1);
    EXPECT_EQ(chart.boxes[1].note_id, 0);
    EXPECT_EQ(chart.boxes[2].note_id, -1);
    EXPECT_EQ(chart.averageHeroMidi, 62);
    EXPECT_EQ(chart.heroMidiCount, 2);
    EXPECT_EQ(chart.averageOpMidi, -5);
}

TEST(LevelDataVoice, VoiceNotesTakeTheSingersOfNearbyMainNotes) {
    // 120 bpm: half a second per beat, so the window of a main note at t is (t - 0.1, t + 0.25).
    LevelData main =
        ChartOf({Box(1.0f, 0, 0, "", true), Box(1.25f, 1, 0, "", false), Box(5.0f, 2, 0, "", true)});
    LevelData voice =
        ChartOf({Box(0.5f, 0, 0, "", false, false, -1, 50), Box(1.2f, 0, 0, "", false, false, -1, 60),
                 Box(1.4f, 0, 0, "", false, false, -1, 70), Box(3.0f, 0, 0, "", false, false, -1, 80)});
    // The 0.2 and 0.5 are in beats, hence 0.1 s before and 0.25 s after. The player's note at 1.0
    // covers 0.9 to 1.25 and the opponent's at 1.25 covers 1.15 to 1.5, so 1.2 falls in both and
    // 1.4 only in the second.
    voice.PrepareVoiceData(main, 0.2f, 0.5f, false);

    auto flags = [&](int i) { return std::pair(voice.boxes[i].isHeroVoice, voice.boxes[i].isOpVoice); };
    EXPECT_EQ(flags(0), std::pair(true, false)); // first note without a singer: the player
    EXPECT_EQ(flags(1), std::pair(true, true));  // inside both windows
    EXPECT_EQ(flags(2), std::pair(false, true));
    EXPECT_EQ(flags(3), std::pair(false, true)); // takes the previous note's singer
    // isMapped tells a singer found through a window from one that was filled in.
    EXPECT_TRUE(voice.boxes[1].isMapped);
    EXPECT_FALSE(voice.boxes[0].isMapped);
    EXPECT_TRUE(main.boxes[0].isHeroVoice);
    EXPECT_TRUE(main.boxes[1].isOpVoice);
    EXPECT_FALSE(main.boxes[2].isHeroVoice || main.boxes[2].isOpVoice); // no voice note near it
    // Filled-in singers count in the averages too: 50 for the player and 80 for the opponent. The
    // 60 belongs to both sides and enters both sums, giving 55 and 70.
    EXPECT_EQ(voice.averageHeroMidi, (50 + 60) / 2);
    EXPECT_EQ(voice.averageOpMidi, (60 + 70 + 80) / 3);
}

} // namespace
} // namespace game
