// The simdjson chart readers against the nlohmann readers they replaced: every chart that ships
// with the game, and texts that probe where a streaming reader could part from a whole tree
// (repeated keys, both forms of a key, values after the lists they qualify, bad JSON in parts the
// reader does not use), must give the same chart or be refused by both.

#include "ChartTestSupport.h"
#include "ReferenceChartReader.h"
#include "engine/res/BoundedJson.h"
#include "game/songs/CompactChartParser.h"
#include "game/songs/LongChartParser.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr float BASE_SPEED = 1.5f;

void ExpectSameChart(const std::string& text, const std::string& label) {
    const bool isLong = IsLongChartText(text);
    std::optional<ParsedChart> read = isLong ? ParseLongChart(text, BASE_SPEED) : ParseCompactChart(text);
    std::optional<ParsedChart> expected =
        isLong ? reference::ParseLongChart(text, BASE_SPEED) : reference::ParseCompactChart(text);
    ASSERT_EQ(read.has_value(), expected.has_value()) << label;
    if (!expected) return;
    EXPECT_EQ(read->notes, expected->notes) << label;
    EXPECT_EQ(read->level, expected->level) << label;
    EXPECT_EQ(read->bpm, expected->bpm) << label;
    EXPECT_EQ(read->offsetSpeed, expected->offsetSpeed) << label;
    EXPECT_EQ(read->minLength, expected->minLength) << label;
    EXPECT_EQ(read->numNote, expected->numNote) << label;
}

TEST(ChartReadersAgree, OnEveryBuiltInChart) {
    std::size_t charts = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(OSTREBAY_ASSETS_DIR) / "Level")) {
        if (entry.path().extension() != ".json") continue;
        auto text = engine::store::ReadTextFile(entry.path());
        ASSERT_TRUE(text.has_value()) << entry.path();
        ASSERT_TRUE(ParseLongChart(*text, BASE_SPEED) || ParseCompactChart(*text)) << entry.path();
        ExpectSameChart(*text, entry.path().filename().string());
        ++charts;
    }
    EXPECT_GE(charts, 9u);
    for (const char* fixture : {"long_basic.json", "compact_basic.json"}) {
        ExpectSameChart(test::ChartFixture(fixture), fixture);
    }
}

TEST(ChartReadersAgree, WhereAStreamingReaderCouldPartFromATree) {
    const std::size_t max = engine::res::MAX_JSON_DEPTH;
    const std::vector<std::string> texts = {
        // repeated keys: the last one stands, whole lists included
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}],"g1":[{"o1":[[{"h1":2,"b1":2}]]}]})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]],"o1":[[{"h1":3,"b1":0.5}]]}]})",
        R"({"song":{"notes":[{"sectionNotes":[[0,1,0]],"sectionNotes":[[5,2,0],[6,3,0]]}]}})",
        R"({"song":{"bpm":90,"notes":[{"sectionNotes":[[0,1,0]]}]},"song":{"notes":[]}})",
        R"({"song":{"player1":"a","player1":7,"bpm":1,"bpm":"2"}, "x":"sectionNotes"})",
        // both forms of a key, in either order; a full key that is not a list still wins
        R"({"track_1":[{"notes":[[{"note_id":1,"b1":1,"start_time":2,"h1":3}]]}],"g1":[]})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}],"track_1":7})",
        R"({"g1":[{"notes":{},"o1":[[{"h1":1,"b1":1}]]}]})",
        R"({"c1":4,"min_length":2,"e1":9,"num_note":null,"g1":[]})",
        // section flags and tempo written after the entries they qualify
        R"({"song":{"notes":[{"sectionNotes":[[0,2,0],[1,6,0]],"mustHitSection":true,"partnerSection":true,
            "changeBPM":true,"bpm":140},{"sectionNotes":[[2,1,0]]}]}})",
        // tags and header texts in every JSON type
        R"({"song":{"song":"A B","needsVoices":1.50,"validScore":false,"stage":null,"notes":[{"sectionNotes":
            [[0,1,0,1e2],[0,1,0,true],[0,1,0,{"z":[1,"q\"x"],"a":-0}],[0,1,0,"\u00e9\"",5,6,7]]}]}})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1,"q1":[1.0,2.5e-3]},{"h1":1,"b1":"2","note_tag":"\u0062"}]]}]})",
        // numbers at and beyond the edges of what simdjson holds
        R"({"g1":[{"o1":[[{"h1":18446744073709551616,"b1":-1e400,"n1":9223372036854775808,"midi":-9223372036854775809}]]}]})",
        R"({"song":{"bpm":1e39,"speed":-0.0,"notes":[{"sectionNotes":[[1e308,"  7 ",0,null]]}]}})",
        // escaped keys read as their characters
        R"({"\u0067\u0031":[{"o1":[[{"\u0068\u0031":2,"b1":1}]]}]})",
        // bad JSON anywhere refuses the whole text, used or not
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}],"x":[1,2,}]})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}],"x":tru})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}],"x":01})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}],"x":"a)"
        "\x01"
        R"("})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}]} {})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1}]]}]})"
        "\n\t ",
        R"({"song":{"notes":[{"sectionNotes":[[0,1,0]]}]}}])",
        R"({"song":{"notes":[{"sectionNotes":[[0,1,0,"\x"]]}]}})",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1,"bad":nul}]]}]})",
        // depth counted through the part the reader walks
        R"({"g1":[{"o1":[[{"h1":1,"b1":1,"q1":)" + std::string(max - 6, '[') + std::string(max - 6, ']') +
            "}]]}]}",
        R"({"g1":[{"o1":[[{"h1":1,"b1":1,"q1":)" + std::string(max - 5, '[') + std::string(max - 5, ']') +
            "}]]}]}",
        R"({"song":{"x":)" + std::string(max - 2, '[') + std::string(max - 2, ']') +
            R"(,"notes":[{"sectionNotes":[]}]}})",
        R"({"song":{"x":)" + std::string(max - 1, '[') + std::string(max - 1, ']') +
            R"(,"notes":[{"sectionNotes":[]}]}})",
    };
    for (const std::string& text : texts) ExpectSameChart(text, text.substr(0, 120));
}

} // namespace
} // namespace game
