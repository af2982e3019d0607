/*
 * Checks where LevelData::Init gets its chart from when MakeChartSources hands it several places
 * to look: the stage's own text, the cached file in the data folder, the packaged text, and last
 * the packaged tutorial. The sources carry charts with different tempos, so chart.bpm after Init
 * names the one that was used. The fixture supplies a temporary data folder and a map standing for
 * the packaged files, whose reader logs the paths it is asked for. Two plain tests at the end
 * cover the file id rule and the choice of stage text by difficulty.
 */
#include "game/songs/ChartSources.h"

#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"
#include "game/songs/LevelData.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

// A compact chart whose tempo tells which source it came from.
std::string ChartWithBpm(int bpm) {
    return R"({"bpm":)" + std::to_string(bpm) + R"(,"g1":[{"o1":[[{"h1":1,"b1":1}]]}]})";
}

// The text stops with the section, the notes list, the song and the outer object still open, so it
// has to be refused as JSON although its one note is complete.
constexpr const char* BROKEN_LONG = R"({"song":{"notes":[{"sectionNotes":[[0,1,0]]})";

class ChartSourceOrder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("ostrebay-charts-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // The data folder sits one level below root_, which leaves room for a file outside it that
        // TearDown still removes.
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(root_ / "data"));
    }
    void TearDown() override { fs::remove_all(root_); }

    void Cache(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::store::WriteFileAtomic(root_ / "data" / (name + ".json"), text));
    }
    // The reader holds this fixture and looks in packaged_ when called, so entries may be added
    // after it is made. It logs the path before the lookup, so misses are recorded too.
    PackagedTextReader Packaged() {
        return [this](const std::string& path) -> std::optional<std::string> {
            reads_.push_back(path);
            auto it = packaged_.find(path);
            if (it == packaged_.end()) return std::nullopt;
            return it->second;
        };
    }

    fs::path root_;
    std::map<std::string, std::string> packaged_;
    std::vector<std::string> reads_;
};

// An empty optional means the source is absent; an empty string means it is there but holds
// nothing.
struct OrderCase {
    const char* name;
    std::optional<std::string> stage;
    std::optional<std::string> cached;
    std::optional<std::string> packaged;
    std::optional<std::string> tutorial;
    int expectedBpm; // -1: nothing loads
};

TEST_F(ChartSourceOrder, ABrokenChartAtEachStageFallsThroughToTheNext) {
    const OrderCase cases[] = {
        {"all_present_stage_wins", ChartWithBpm(101), ChartWithBpm(102), ChartWithBpm(103), ChartWithBpm(104),
         101},
        {"broken_stage", BROKEN_LONG, ChartWithBpm(102), ChartWithBpm(103), ChartWithBpm(104), 102},
        {"no_stage_broken_cache", std::nullopt, "{\"bpm\":", ChartWithBpm(103), ChartWithBpm(104), 103},
        {"empty_cache_file", std::nullopt, "", ChartWithBpm(103), ChartWithBpm(104), 103},
        {"broken_packaged", std::nullopt, std::nullopt, "[1,2", ChartWithBpm(104), 104},
        {"everything_broken", "x", "y", "z", "sectionNotes", -1},
        {"nothing_at_all", std::nullopt, std::nullopt, std::nullopt, std::nullopt, -1},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all the cases, so the cached file and packaged texts of the last case
        // must go first.
        fs::remove_all(root_ / "data");
        packaged_.clear();
        if (c.cached) Cache("song-hard", *c.cached);
        if (c.packaged) packaged_["Level/song-hard"] = *c.packaged;
        if (c.tutorial) packaged_["Level/tutorial"] = *c.tutorial;
        std::vector<std::optional<std::string>> stage;
        // The text sits at index 2, the difficulty passed to MakeChartSources below.
        if (c.stage) stage = {std::nullopt, std::nullopt, c.stage};

        LevelData chart;
        bool loaded =
            chart.Init("song-hard", MakeChartSources(stage, 2, "song-hard", false, Packaged()), std::nullopt);
        EXPECT_EQ(loaded, c.expectedBpm >= 0);
        if (c.expectedBpm >= 0) {
            EXPECT_EQ(chart.bpm, c.expectedBpm);
            EXPECT_EQ(chart.boxes.size(), 1u);
        } else {
            // A failed Init must leave no notes and no tempo behind.
            EXPECT_TRUE(chart.boxes.empty());
            EXPECT_TRUE(chart.boxesOriginal.empty());
            EXPECT_EQ(chart.bpm, 0);
        }
    }
}

TEST_F(ChartSourceOrder, StageEntryAbsentForTheDifficultyFallsToTheCache) {
    Cache("song", ChartWithBpm(102));
    LevelData chart;
    // Difficulty 1 is in range but has no text. Getting 102 and not 100 shows that the text of
    // difficulty 0 is not used in its place.
    std::vector<std::optional<std::string>> stage{ChartWithBpm(100), std::nullopt};
    ASSERT_TRUE(chart.Init("song", MakeChartSources(stage, 1, "song", false, Packaged()), std::nullopt));
    EXPECT_EQ(chart.bpm, 102);
}

TEST_F(ChartSourceOrder, CharacterTestReadsItsOwnPackagedFolder) {
    packaged_["LevelCharacterTest/song"] = ChartWithBpm(105);
    LevelData chart;
    ASSERT_TRUE(chart.Init("song", MakeChartSources({}, 0, "song", true, Packaged()), std::nullopt));
    EXPECT_EQ(chart.bpm, 105);
}

TEST_F(ChartSourceOrder, UnsafeFileIdsNeverReachAPath) {
    // A file just outside the data folder that "../outside" would name.
    ASSERT_TRUE(engine::store::WriteFileAtomic(root_ / "outside.json", ChartWithBpm(666)));
    packaged_["Level/tutorial"] = ChartWithBpm(104);
    for (const char* id : {"../outside", "sub/song", "sub\\song", "..", ""}) {
        SCOPED_TRACE(id);
        reads_.clear();
        LevelData chart;
        ASSERT_TRUE(chart.Init(id, MakeChartSources({}, 0, id, false, Packaged()), std::nullopt));
        EXPECT_EQ(chart.bpm, 104);
        // Comparing the whole log shows that the packaged reader was not even asked for a path
        // made from the id.
        EXPECT_EQ(reads_, std::vector<std::string>{"Level/tutorial"});
    }
}

// Two dots in a row are refused even inside a name, as in "a..b", while the single dot of
// "song.v2" is accepted.
TEST(ChartFileId, RefusesSeparatorsAndParentSteps) {
    EXPECT_TRUE(IsSafeChartFileId("bopeebo-hard"));
    EXPECT_TRUE(IsSafeChartFileId("song.v2"));
    for (const char* id : {"", "a/b", "/abs", "a\\b", "..", "a..b", "../x"})
        EXPECT_FALSE(IsSafeChartFileId(id)) << id;
}

// Difficulty 3 becomes index 2 with three texts but stays 3 with four, and -1 becomes 0. An empty
// list has no index to clamp to and gives no text.
TEST(StageChartSource, DifficultyIsClampedToTheStageTexts) {
    std::vector<std::optional<std::string>> three{"easy", "normal", "hard"};
    std::vector<std::optional<std::string>> four{"easy", "normal", "hard", "hell"};
    EXPECT_EQ(StageChartSource(three, 3)(), "hard");
    EXPECT_EQ(StageChartSource(four, 3)(), "hell");
    EXPECT_EQ(StageChartSource(four, -1)(), "easy");
    EXPECT_EQ(StageChartSource({}, 1)(), std::nullopt);
}

} // namespace
} // namespace game
