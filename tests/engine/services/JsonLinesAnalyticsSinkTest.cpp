/*
 * Sends events through JsonLinesAnalyticsSink and reads the resulting file back line by line. The
 * sink resolves its file name against the DataFolder root, so the fixture sets that root to a
 * fresh temporary folder first. The tests cover the exact text of each event kind, appending
 * across sinks, and files that cannot be written.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using namespace engine::services;
using engine::store::DataFolder;

class JsonLinesAnalyticsSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "analytics-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ASSERT_TRUE(DataFolder::SetRoot(dir));
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> Lines(const std::string& name = "analytics.jsonl") const {
        std::vector<std::string> lines;
        // A missing file counts as empty text and yields no lines, so a test fails on its line
        // count instead of on the read.
        std::istringstream in(engine::store::ReadTextFile(dir / name).value_or(""));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    fs::path dir;
};

TEST_F(JsonLinesAnalyticsSinkTest, EachKindOfEventIsOneJsonLine) {
    // The comparison is on exact text. Keys inside "fields" come in alphabetical order, so score
    // precedes status although the status is passed first. Scores are written as strings, while
    // values are numbers with the short float form: 0.1f gives 0.1, not the longer digits it has
    // as a double.
    const std::vector<std::pair<AnalyticsEvent, std::string>> cases = {
        {AnalyticsEvent::Design("INavigationMenu:click:"),
         R"({"kind":"design","name":"INavigationMenu:click:"})"},
        {AnalyticsEvent::Design("Game:WeaponSelect:3", 1.0f),
         R"({"kind":"design","name":"Game:WeaponSelect:3","value":1.0})"},
        {AnalyticsEvent::Design("fraction", 0.1f), R"({"kind":"design","name":"fraction","value":0.1})"},
        {AnalyticsEvent::Design("quote \" and\nnewline"),
         R"({"kind":"design","name":"quote \" and\nnewline"})"},
        {AnalyticsEvent::Progression(ProgressionStatus::Start, "StoryMode_song_index_0"),
         R"({"kind":"progression","name":"StoryMode_song_index_0","fields":{"status":"Start"}})"},
        {AnalyticsEvent::Progression(ProgressionStatus::Fail, "FreePlay_song_index_2", -5),
         R"({"kind":"progression","name":"FreePlay_song_index_2","fields":{"score":"-5","status":"Fail"}})"},
        {AnalyticsEvent::Ad("Show", "RewardedVideo", "admob", "unit-1"),
         R"({"kind":"ad","name":"Show","fields":{"adType":"RewardedVideo","network":"admob","placementId":"unit-1"}})"},
        {AnalyticsEvent::Resource(ResourceFlow::Sink, "Coin", 250.0f, "BonusCoin", "UnlockCharacterbf"),
         R"({"kind":"resource","name":"UnlockCharacterbf","value":250.0,)"
         R"("fields":{"currency":"Coin","flow":"Sink","itemType":"BonusCoin"}})"},
        // Invalid UTF-8 (a lone continuation byte) is replaced rather than losing the event.
        {AnalyticsEvent::Design("DownloadSongFail:\x80id"),
         "{\"kind\":\"design\",\"name\":\"DownloadSongFail:\xef\xbf\xbdid\"}"},
    };
    JsonLinesAnalyticsSink sink;
    for (const auto& [event, expected] : cases) sink.Send(event);
    const auto lines = Lines();
    // Must stop the test on a mismatch, since the loop below indexes lines by case. It also
    // catches a newline written unescaped, which would split one event into two lines.
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i], cases[i].second);
}

TEST_F(JsonLinesAnalyticsSinkTest, AppendsToWhatEarlierRunsWrote) {
    // Each temporary sink is gone at the end of its statement, so the second one meets an existing
    // file, as a later run would.
    JsonLinesAnalyticsSink().Send(AnalyticsEvent::Design("first"));
    JsonLinesAnalyticsSink().Send(AnalyticsEvent::Design("second"));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The second line holds the later event, so the file was extended rather than overwritten.
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "second");
}

TEST_F(JsonLinesAnalyticsSinkTest, UnwritableOrOutsideFileDropsTheEventQuietly) {
    // A directory with the sink's file name makes it impossible to open that file for writing.
    fs::create_directory(dir / "taken");
    JsonLinesAnalyticsSink("taken").Send(AnalyticsEvent::Design("x"));
    // The name climbs out of the data folder, so the event must be dropped and no file may appear
    // beside the folder.
    JsonLinesAnalyticsSink("../escape.jsonl").Send(AnalyticsEvent::Design("x"));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.jsonl"));
    // The failed write must leave the directory standing, not replace it with a file.
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
}

} // namespace
