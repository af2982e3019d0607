// Chart text to sorted note list, against a bare JSON parse of the same text: how much the chart
// reading adds on top of the JSON reader for a dense song (3 minutes, 150 bpm, 8 notes a beat).
// The bare simdjson parse builds simdjson's full document from a padded copy of the text; the
// nlohmann parse is the tree the charts were once read through.

#include "game/songs/CompactChartParser.h"
#include "game/songs/LevelData.h"
#include "game/songs/LongChartParser.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>

namespace {

constexpr int BPM = 150;
constexpr int NOTES_PER_BEAT = 8;
constexpr int SECONDS = 180;
constexpr int BEATS_PER_SECTION = 4;
// 180 s at 150 bpm is 450 beats, and 8 notes a beat make 3600 notes. The arithmetic is in integers
// from left to right, so other values should keep SECONDS * BPM divisible by 60 or part of a beat
// is dropped.
constexpr int NOTE_COUNT = SECONDS * BPM / 60 * NOTES_PER_BEAT;

// Note i: lane i mod 8 (both sides' lanes), every fourth note a hold, every tenth tagged.
double NoteMs(int i) {
    // A beat lasts 400 ms at 150 bpm, so notes are 50 ms apart and note 8 falls at 400 ms. The
    // 60000.0 keeps the whole sum in floating point.
    return i * 60000.0 / BPM / NOTES_PER_BEAT;
}

// The text is built on the first call and kept for the life of the program; later calls only hand
// out the reference.
const std::string& LongChart() {
    static const std::string text = [] {
        nlohmann::json sections = nlohmann::json::array();
        const int perSection = BEATS_PER_SECTION * NOTES_PER_BEAT;
        for (int first = 0; first < NOTE_COUNT; first += perSection) {
            nlohmann::json notes = nlohmann::json::array();
            // A section holds 32 notes, and 3600 is not a multiple of 32: the second bound ends
            // section 113 after 16 notes.
            for (int i = first; i < first + perSection && i < NOTE_COUNT; ++i) {
                // Time, lane and hold length, both times in milliseconds: note 4 becomes [200.0,
                // 4, 150.0].
                nlohmann::json entry = {NoteMs(i), i % 8, i % 4 == 0 ? 150.0 : 0.0};
                // Tagged entries have four elements and the others three, so the parser meets both
                // lengths.
                if (i % 10 == 0) entry.push_back("alt");
                notes.push_back(entry);
            }
            // True at every sixteenth section except the first, that is at notes 512, 1024 and so
            // on up to 3584. The bpm written beside it is still 150, so the times from NoteMs stay
            // right.
            bool change = first % (perSection * 16) == 0 && first > 0;
            sections.push_back({{"mustHitSection", (first / perSection) % 2 == 0},
                                {"sectionBeats", BEATS_PER_SECTION},
                                {"changeBPM", change},
                                {"bpm", BPM},
                                {"sectionNotes", notes}});
        }
        nlohmann::json song = {{"song",
                                {{"song", "Bench Song"},
                                 {"player1", "bf"},
                                 {"player2", "dad"},
                                 {"bpm", BPM},
                                 {"speed", 2.4},
                                 {"notes", sections}}}};
        return song.dump();
    }();
    return text;
}

// Holds the same note times as the long chart, but in seconds, and is likewise built once on the
// first call.
const std::string& CompactChart() {
    static const std::string text = [] {
        nlohmann::json segments = nlohmann::json::array();
        const int perSegment = BEATS_PER_SECTION * NOTES_PER_BEAT;
        for (int first = 0; first < NOTE_COUNT; first += perSegment) {
            nlohmann::json groups = nlohmann::json::array();
            for (int i = first; i < first + perSegment && i < NOTE_COUNT; ++i) {
                // Note 40, for example, gets the time 2.0, the length 0.15 and, just below, the
                // tag.
                nlohmann::json note = {{"h1", i % 4},
                                       {"f1", (first / perSegment) % 2 == 0},
                                       {"b1", NoteMs(i) / 1000.0},
                                       {"n1", i % 4 == 0 ? 0.15 : 0.0},
                                       {"midi", 60 + i % 12}};
                if (i % 10 == 0) note["q1"] = "alt";
                // Each note is wrapped in a list of its own, so a group here never holds more than
                // one note.
                groups.push_back(nlohmann::json::array({note}));
            }
            segments.push_back({{"b1", NoteMs(first) / 1000.0}, {"o1", groups}});
        }
        nlohmann::json chart = {
            {"bpm", BPM}, {"speed_offset", 1.5}, {"c1", 0}, {"e1", NOTE_COUNT}, {"g1", segments}};
        return chart.dump();
    }();
    return text;
}

// Each pass fills a new LevelData, so nothing carries over from the pass before, and its
// construction and destruction are timed as well. Passing the results to DoNotOptimize stops the
// compiler from dropping the work.
void ChartToNotes(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        game::LevelData chart;
        bool loaded = chart.Init("bench", text);
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(chart.boxes.data());
    }
    // The benchmarks all report notes as items, so their rates can be compared directly.
    state.SetItemsProcessed(state.iterations() * NOTE_COUNT);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Text to the sorted note list alone, without the play list the level data builds from it.
void BM_LongChartToSortedNotes(benchmark::State& state) {
    for (auto _ : state) {
        // The generated text has to parse, as the result is dereferenced straight away.
        auto chart = game::ParseLongChart(LongChart(), 1.0f);
        benchmark::DoNotOptimize(chart->notes.data());
    }
    state.SetItemsProcessed(state.iterations() * NOTE_COUNT);
}
void BM_CompactChartToSortedNotes(benchmark::State& state) {
    for (auto _ : state) {
        auto chart = game::ParseCompactChart(CompactChart());
        benchmark::DoNotOptimize(chart->notes.data());
    }
    state.SetItemsProcessed(state.iterations() * NOTE_COUNT);
}

void BareJsonParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // With exceptions off, bad text would give a discarded value rather than end the
        // benchmark.
        nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(value.size());
    }
    state.SetItemsProcessed(state.iterations() * NOTE_COUNT);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BareSimdjsonParse(benchmark::State& state, const std::string& text) {
    // Lives outside the loop, so its buffers are reused from pass to pass and the allocation
    // weighs mainly on the first.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        // simdjson reads a little past the end of its input and needs padding there; the copy is
        // made inside the loop, so its cost is part of the measured time.
        simdjson::padded_string padded(text);
        simdjson::dom::element root;
        // root points into the document owned by parser and is valid only until the next parse, so
        // it is used within the same pass.
        auto error = parser.parse(padded).get(root);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(root);
    }
    state.SetItemsProcessed(state.iterations() * NOTE_COUNT);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_LongChartBareSimdjsonParse(benchmark::State& state) {
    BareSimdjsonParse(state, LongChart());
}
void BM_CompactChartBareSimdjsonParse(benchmark::State& state) {
    BareSimdjsonParse(state, CompactChart());
}

void BM_LongChartToNoteList(benchmark::State& state) {
    ChartToNotes(state, LongChart());
}
void BM_LongChartBareJsonParse(benchmark::State& state) {
    BareJsonParse(state, LongChart());
}
void BM_CompactChartToNoteList(benchmark::State& state) {
    ChartToNotes(state, CompactChart());
}
void BM_CompactChartBareJsonParse(benchmark::State& state) {
    BareJsonParse(state, CompactChart());
}

} // namespace

// Times are for one whole chart; dividing by 3600 gives the cost of a note.
BENCHMARK(BM_LongChartToNoteList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongChartToSortedNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompactChartToSortedNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongChartBareJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongChartBareSimdjsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompactChartToNoteList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompactChartBareJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompactChartBareSimdjsonParse)->Unit(benchmark::kMillisecond);
