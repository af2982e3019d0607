// Every door through which outside JSON enters refuses text nested too deep, before any tree is
// built: printing, copying or comparing such a tree recurses once per level and ends on a stack
// overflow (100,000 levels in 200 KB were enough in a release build).

#include "engine/anim/AnimatorControllerJson.h"
#include "engine/core/Engine.h"
#include "engine/core/StandardSystems.h"
#include "engine/res/BoundedJson.h"
#include "engine/res/Fields.h"
#include "engine/res/Resources.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/FileIO.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataFixture.h"
#include "game/songs/CompactChartParser.h"
#include "game/songs/LongChartParser.h"
#include "game/songs/SongData.h"

#include <functional>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::res::CheckJsonDepth;
using engine::res::JsonCheck;
using engine::res::MAX_JSON_DEPTH;
using engine::services::RemoteConfigService;

// Nested(2) gives "[[]]". The text is valid JSON, so only its depth can be the reason to refuse
// it.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}
// An object whose member "deep" holds arrays nested `depth` levels, so readers that want an object
// at the top get one.
std::string DeepObject(std::size_t depth) {
    // The outer object is a level too, so the result is depth + 1 levels deep.
    return R"({"name":"deep","songs":[],"song":{},"deep":)" + Nested(depth) + "}";
}

// The smallest record the resource loader can read. Its one member is present in the deep text, so
// a failed load is not down to missing data.
struct StageLike {
    std::string name;
    static void describe(engine::res::Fields<StageLike>& f) { f.Field("name", &StageLike::name); }
};

class DeepJsonInputTest : public testsupport::PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // The base fixture may have left an engine running; this test needs its own headless one
        // with the standard systems, since fetching depends on engine steps.
        engine::Engine::Instance().Shutdown();
        engine::EngineConfig config;
        config.headless = true;
        engine::Engine::Instance().Init(config);
        engine::InstallStandardSystems();
        engine::RoutineScheduler::SetPhase(0, 0);
        RemoteConfigService::Instance().Reset();
    }
    void TearDown() override {
        // Undone before the engine stops and before the base class tears down, so neither the
        // fetched values nor the extra resource root reach the next test.
        RemoteConfigService::Instance().Reset();
        engine::res::Resources::RemoveRoot(dir / "res");
        engine::res::Resources::Clear();
        engine::Engine::Instance().Shutdown();
        engine::RoutineScheduler::SetPhase(0, 0);
        PlayerDataTest::TearDown();
    }
    // Fetches remote configuration from a file and reports whether values were taken.
    bool RemoteConfigLoads(const fs::path& source) {
        auto& service = RemoteConfigService::Instance();
        service.SetSource(source.string());
        service.Fetch();
        // A fetch finishes over engine steps, so the loop drives them itself. Twenty is the limit,
        // which keeps a stuck fetch from hanging the test.
        for (int i = 0; i < 20 && service.IsFetching(); ++i) engine::Engine::Instance().Step();
        return service.IsReady();
    }
};

TEST(BoundedJsonTest, DepthIsCountedAtTheDoor) {
    struct Row {
        std::string text;
        JsonCheck expected;
    };
    // Objects and arrays count alike: two objects around MAX - 2 arrays make exactly MAX and pass,
    // while MAX - 1 arrays make one too many. The million open brackets are never closed, yet the
    // answer is TooDeep and not Invalid, because the limit is reached long before the end of the
    // text. A bare number has no nesting and passes.
    const std::vector<Row> rows = {
        {Nested(MAX_JSON_DEPTH), JsonCheck::Ok},
        {Nested(MAX_JSON_DEPTH + 1), JsonCheck::TooDeep},
        {R"({"a":{"b":)" + Nested(MAX_JSON_DEPTH - 2) + "}}", JsonCheck::Ok},
        {R"({"a":{"b":)" + Nested(MAX_JSON_DEPTH - 1) + "}}", JsonCheck::TooDeep},
        {std::string(1'000'000, '['), JsonCheck::TooDeep},
        {"[1,2", JsonCheck::Invalid},
        {"", JsonCheck::Invalid},
        {"42", JsonCheck::Ok},
    };
    // Only the first 80 characters go into a failure message, as one row is a million long.
    for (const Row& row : rows) EXPECT_EQ(CheckJsonDepth(row.text), row.expected) << row.text.substr(0, 80);
}

TEST_F(DeepJsonInputTest, EveryReaderOfOutsideJsonRefusesTooDeepText) {
    const std::string deep = DeepObject(100'000);
    struct Row {
        const char* reader;
        std::function<bool()> refused;
    };
    // Each function returns true when its reader refused the text. The sign of refusal differs by
    // reader: no value, a null pointer, an empty list, or a controller whose name stayed empty
    // although the text names it "deep".
    const std::vector<Row> rows = {
        {"remote config value",
         [&] {
             const fs::path file = dir / "remote.json";
             EXPECT_TRUE(engine::store::WriteFileAtomic(file, deep));
             return !RemoteConfigLoads(file);
         }},
        {"remote config kept copy",
         [&] {
             EXPECT_TRUE(engine::store::WriteFileAtomic(root / RemoteConfigService::CACHE_FILE_NAME, deep));
             // The source does not exist, so the kept copy written above is the only text the
             // service could take values from.
             return !RemoteConfigLoads(dir / "missing.json");
         }},
        {"song catalogue", [&] { return !game::SongData::FromJsonText(deep).has_value(); }},
        {"chart, compact form", [&] { return !game::ParseCompactChart(deep).has_value(); }},
        {"chart, long form", [&] { return !game::ParseLongChart(deep, 1.0f).has_value(); }},
        {"animator controller", [&] { return engine::anim::ParseAnimatorController(deep)->name.empty(); }},
        {"stage data file",
         [&] {
             EXPECT_TRUE(engine::store::WriteFileAtomic(dir / "res" / "stage.json", deep));
             // The loader finds "stage" as stage.json under this root; TearDown removes the root
             // again.
             engine::res::Resources::AddRoot(dir / "res");
             return engine::res::Resources::Load<StageLike>("stage") == nullptr;
         }},
        {"stored song info",
         [&] {
             Prefs().SetString("song_info_s1", deep);
             return !game::GameStatic::getSongInfo("s1").has_value();
         }},
        {"stored coin-purchase log",
         [&] {
             // The log is stored as a list, so the deep object is wrapped in one to get past a
             // check of the outer type.
             Prefs().SetString("log_buy_coin_data", "[" + DeepObject(100'000) + "]");
             return game::GameStatic::getLogBuyCoinData().empty();
         }},
    };
    for (const Row& row : rows) EXPECT_TRUE(row.refused()) << row.reader;
}

} // namespace
