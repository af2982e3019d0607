/*
 * Drives the RemoteConfig component through whole launches of the engine. A local HTTP server or a
 * file supplies the answer, RemoteConfigService fetches it, and the component loads it into
 * GameConfig, while the preference store and the service's cache file carry values to the next
 * launch. Create attaches an event counter before the component wakes; the frame helpers then step
 * the engine until the fetch or the load is done. SetUp builds all this in a temporary folder, and
 * Relaunch restarts it on the same folder in the middle of a test.
 */
#include "game/core/config/RemoteConfig.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/net/WebRequestPump.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteSwitch.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <thread>

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::services::RemoteConfigService;
using engine::store::PreferenceStore;
using game::GameConfig;
using game::RemoteConfig;
using test::HttpTestServer;
using test::Response;

// Steps the web requests from within the engine's frame, so they move on while a test runs frames.
// It has to be added again after each Engine::Init, as Relaunch does.
struct WebPumpSystem : engine::EngineSystem {
    void OnPumps() override { engine::net::WebRequestPump::Instance().Step(); }
};

// Gives an address where nobody answers: the server that lent its port is destroyed on return,
// before the caller uses the string.
std::string DeadUrl() {
    HttpTestServer gone;
    return gone.Url("/config.json");
}

// A remote configuration component with its load events counted from its creation on.
struct Probe {
    // Not owned: the component belongs to its game object, so the pointer must not be used after
    // the engine shuts down. Tests end the probe's scope before they call Relaunch.
    RemoteConfig* component = nullptr;
    // Stands at 1 after creation, and at 2 once a fetched or cached answer has been loaded as
    // well.
    int loads = 0;
};

class RemoteConfigTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Engine::Init leaves the routine phase stamp where the previous engine stopped; a routine
        // started before the first frame would otherwise wait until the frame count catches up.
        engine::RoutineScheduler::SetPhase(0, 0);
        // The random suffix keeps test processes that run side by side out of each other's folder
        // and database.
        root_ = fs::temp_directory_path() / ("ostrebay-rc-" + std::to_string(std::random_device{}()));
        // The root comes first because the service's cache file lives under it, next to the
        // preference database opened on the following line.
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(root_));
        ASSERT_TRUE(PreferenceStore::OpenDefault(root_ / "prefs.db"));
        GameConfig::ResetToDefaults();
        RemoteConfigService::Instance().Reset();
        engine::Engine::Instance().AddSystem(std::make_shared<WebPumpSystem>());
        // Keeps the latest 512 log lines for LogCount. Older ones drop out, so a test that logs
        // more than that before counting would miss some.
        log_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
        engine::debug::Logger().sinks().push_back(log_);
    }
    void TearDown() override {
        // The logger is shared by the whole process, so this test's sink is taken out again;
        // otherwise each test would leave one more behind.
        auto& sinks = engine::debug::Logger().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), log_), sinks.end());
        RemoteConfigService::Instance().Reset();
        EngineTest::TearDown();
        engine::RoutineScheduler::SetPhase(0, 0); // leaves no stale stamp for the next engine
        // The store is closed before the folder is removed, since some platforms, Windows among
        // them, refuse to delete a file that is still open.
        PreferenceStore::CloseDefault();
        GameConfig::ResetToDefaults();
        fs::remove_all(root_);
    }

    // Ends this "process" and starts the next one on the same data folder.
    void Relaunch() {
        // State that a new process would start without is cleared by hand, and only the files in
        // the data folder carry over. The new engine starts empty, so the scene, the routine phase
        // and the pump system have to be set up again.
        engine::Engine::Instance().Shutdown();
        PreferenceStore::CloseDefault();
        ASSERT_TRUE(PreferenceStore::OpenDefault(root_ / "prefs.db"));
        // With the defaults back in place, a changed value seen after a relaunch must have been
        // loaded again.
        GameConfig::ResetToDefaults();
        RemoteConfigService::Instance().Reset();
        engine::Engine::Instance().Init({});
        engine::World::Instance().CreateScene("Test");
        engine::RoutineScheduler::SetPhase(0, 0);
        engine::Engine::Instance().AddSystem(std::make_shared<WebPumpSystem>());
    }

    // Creates the component on an inactive object first, so that the event raised on creation is
    // counted too.
    std::unique_ptr<Probe> Create(const std::string& source) {
        // The source must be in place before the object is activated below, because the component
        // wakes then and runs its first load.
        RemoteConfigService::Instance().SetSource(source);
        // The event handler keeps the probe's address, so the probe lives on the heap and does not
        // move when returned. The caller must hold it for as long as the component can raise the
        // event.
        auto probe = std::make_unique<Probe>();
        engine::GameObject* go = engine::GameObject::Create("RemoteConfig");
        go->SetActive(false);
        probe->component = go->AddComponent<RemoteConfig>();
        probe->component->onRemoteConfigLoad.Connect([p = probe.get()] { ++p->loads; });
        go->SetActive(true);
        return probe;
    }

    std::string ServeAnswer(const std::string& json) {
        server_.Route("/config.json", Response::Json(json));
        return server_.Url("/config.json");
    }

    // The cap is real time, since requests go over a real socket. Each round runs one frame and
    // sleeps briefly. The condition is asked once more at the end, so success in the last frame
    // still counts.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds cap = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + cap;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    bool FetchEnded() {
        // Two extra frames let the component react, as it picks up new values a frame after the
        // service has them. The comma operator keeps the result true, and a timeout skips the
        // frames.
        return FramesUntil([] { return !RemoteConfigService::Instance().IsFetching(); }) && (Frames(2), true);
    }

    int LogCount(std::string_view fragment) const {
        const auto lines = log_->last_formatted();
        // Counts lines, not occurrences: a line that holds the fragment twice adds one.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }

    fs::path root_;
    HttpTestServer server_;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> log_;
};

// The load on creation raises the event with the defaults in place. A failed fetch with nothing
// kept adds no second event, and isLoad stays false because it marks a loaded answer, not that
// first load.
TEST_F(RemoteConfigTest, FirstLaunchOfflineKeepsDefaultsAndRaisesTheEventOnce) {
    auto probe = Create(DeadUrl());
    EXPECT_EQ(RemoteConfig::ins.Get(), probe->component);
    EXPECT_EQ(probe->loads, 1);
    ASSERT_TRUE(FetchEnded());
    EXPECT_FALSE(probe->component->isLoad);
    EXPECT_EQ(probe->loads, 1);
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 6.25f);
    EXPECT_EQ(GameConfig::DEFAULT_MAX_HEALTH, 30);
    EXPECT_EQ(GameConfig::FIRST_SONG_ID, "");
}

TEST_F(RemoteConfigTest, SecondLaunchOfflineStartsFromThePreviousRunsValues) {
    {
        auto probe = Create(ServeAnswer(
            R"({"DBSPEED": "7.5", "MAXHEL": "40", "TUTOSID": "song-a", "maColor": "#FF000080"})"));
        ASSERT_TRUE(FramesUntil([&] { return probe->component->isLoad; }));
        EXPECT_EQ(probe->loads, 2);
        EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 7.5f);
        EXPECT_EQ(PreferenceStore::Default().GetString("DBSPEED"), "7.5") << "live values are kept";
    }
    Relaunch();
    fs::remove(root_ / RemoteConfigService::CACHE_FILE_NAME); // only the preference store remembers
    auto probe = Create(DeadUrl());
    // The load on creation already applies what the previous run kept.
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 7.5f);
    EXPECT_EQ(GameConfig::DEFAULT_MAX_HEALTH, 40);
    EXPECT_EQ(GameConfig::FIRST_SONG_ID, "song-a");
    EXPECT_EQ(GameConfig::MAIN_COLOR, (game::ConfigColor{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    ASSERT_TRUE(FetchEnded());
    // Values from the preference store are in effect, yet isLoad stays false, since the service
    // itself has no answer to offer.
    EXPECT_FALSE(probe->component->isLoad);
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 7.5f);
}

// The cache file stays in place here, unlike in the test above. The failed fetch therefore still
// ends with an answer, which sets isLoad and brings the second load.
TEST_F(RemoteConfigTest, SecondLaunchOfflineWithTheKeptAnswerLoadsItAsReady) {
    {
        auto probe = Create(ServeAnswer(R"({"DBSPEED": "7.5"})"));
        ASSERT_TRUE(FramesUntil([&] { return probe->component->isLoad; }));
    }
    Relaunch();
    auto probe = Create(DeadUrl());
    ASSERT_TRUE(FramesUntil([&] { return probe->component->isLoad; }));
    EXPECT_TRUE(RemoteConfigService::Instance().IsFromCache());
    EXPECT_EQ(probe->loads, 2);
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 7.5f);
}

// A file as source makes the timing exact, so frames are counted here instead of waited for: the
// service has the values after the first frame and the component loads them in the second.
TEST_F(RemoteConfigTest, ValuesReadyOnALaterFrameGiveOneMoreLoadAndEvent) {
    const fs::path file = root_ / "remote.json";
    ASSERT_TRUE(engine::store::WriteFileAtomic(file, R"({"DBSPEED": "8", "NUMREVIVAL": "4"})"));
    int serviceLoads = 0;
    auto connection = RemoteConfigService::Instance().onLoaded.Connect([&] { ++serviceLoads; });
    auto probe = Create(file.string());
    EXPECT_EQ(probe->loads, 1);
    EXPECT_FALSE(probe->component->isLoad);
    Frames(1); // the file is read after this frame's Update
    EXPECT_TRUE(RemoteConfig::IsRemoteConfigsReady());
    EXPECT_FALSE(probe->component->isLoad);
    // The service is ready at this point, but the component has not looked yet, so the field still
    // shows its default.
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 6.25f);
    Frames(1);
    EXPECT_TRUE(probe->component->isLoad);
    EXPECT_EQ(probe->loads, 2);
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 8.0f);
    EXPECT_EQ(GameConfig::NUMBER_REVIVAL, 4);
    Frames(10);
    EXPECT_EQ(probe->loads, 2) << "no periodic refresh";
    EXPECT_EQ(serviceLoads, 1);
    // The service outlives this test and the handler refers to a local counter, so the connection
    // must end here.
    RemoteConfigService::Instance().onLoaded.Disconnect(connection);
}

// MULTI_CONFIG packs further keys into one value, either as JSON text or as an object, and its
// entries win over the plain ones. DBSPEED is 5 outside and 7 inside, so it ends at 7; MAXHEL
// occurs only outside and keeps its 40.
TEST_F(RemoteConfigTest, MultiConfigOverridesTheKeyItselfInBothForms) {
    const char* answers[] = {
        R"({"DBSPEED": "5", "MAXHEL": "40", "MULTI_CONFIG": "{\"DBSPEED\": 7, \"TUTOSID\": \"s\"}"})",
        R"({"DBSPEED": "5", "MAXHEL": "40", "MULTI_CONFIG": {"DBSPEED": 7, "TUTOSID": "s"}})",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        // Also removes the component of the round before, beside which the new one would count as
        // a later copy and remove itself.
        Relaunch();
        auto probe = Create(ServeAnswer(answer));
        ASSERT_TRUE(FramesUntil([&] { return probe->component->isLoad; }));
        EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 7.0f);
        EXPECT_EQ(GameConfig::FIRST_SONG_ID, "s");
        EXPECT_EQ(GameConfig::DEFAULT_MAX_HEALTH, 40);
        EXPECT_EQ(RemoteConfig::GetRemoteInt("MAXHEL", 0), 40);
    }
}

// The inner text breaks off after a comma and so is not valid JSON. Its legible DBSPEED of 7 is
// not used either, and the plain 5 stands.
TEST_F(RemoteConfigTest, BrokenMultiConfigOverridesNothingAndIsReportedOncePerLoad) {
    auto probe =
        Create(ServeAnswer(R"({"DBSPEED": "5", "MAXHEL": "40", "MULTI_CONFIG": "{\"DBSPEED\": 7,"})"));
    ASSERT_TRUE(FramesUntil([&] { return probe->component->isLoad; }));
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 5.0f);
    EXPECT_EQ(GameConfig::DEFAULT_MAX_HEALTH, 40);
    // The load on creation had no answer yet and reports nothing. The first report comes from
    // loading the answer, the second from the explicit call below.
    EXPECT_EQ(LogCount("MULTI_CONFIG"), 1);
    RemoteConfig::LoadNewConfig();
    EXPECT_EQ(LogCount("MULTI_CONFIG"), 2);
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 5.0f);
}

// One bad value must not hold up the rest: three are refused and keep their defaults, while the
// padded " 3 " and "0.75" are applied in the same load. "4.5" is not cut to 4 for the int field.
TEST_F(RemoteConfigTest, MalformedValuesKeepTheCurrentField) {
    auto probe = Create(ServeAnswer(
        R"({"DBSPEED": "fast", "MAXHEL": "4.5", "maColor": "not a colour", "NUMREVIVAL": " 3 ", "MINTCF": "0.75"})"));
    ASSERT_TRUE(FramesUntil([&] { return probe->component->isLoad; }));
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 6.25f);
    EXPECT_EQ(GameConfig::DEFAULT_MAX_HEALTH, 30);
    EXPECT_EQ(GameConfig::MAIN_COLOR, (game::ConfigColor{160.0f / 255.0f, 221.0f / 255.0f, 1.0f, 1.0f}));
    EXPECT_EQ(GameConfig::NUMBER_REVIVAL, 3);
    EXPECT_EQ(GameConfig::MIN_TIME_CHANGE_FOCUS, 0.75f);
}

// The served value is 9 in both builds. Defining OSTREBAY_DEV_OVERRIDES puts 2.5 in its place, so
// the expected result depends on how the test is compiled.
TEST_F(RemoteConfigTest, DevelopmentOverrideWinsOnlyWithTheDeveloperOption) {
    auto probe = Create(ServeAnswer(R"({"OBOXT": "9"})"));
    ASSERT_TRUE(FramesUntil([&] { return probe->component->isLoad; }));
#ifdef OSTREBAY_DEV_OVERRIDES
    EXPECT_EQ(GameConfig::OUT_BOX_RANGE, 2.5f);
#else
    EXPECT_EQ(GameConfig::OUT_BOX_RANGE, 9.0f);
#endif
}

TEST_F(RemoteConfigTest, SingleLookupsParseOrFallBack) {
    auto probe = Create(
        ServeAnswer(R"({"ONOTEUP": "0", "OLSBT": "x", "CLR": "navy", "F": "1.5", "LONGKEYNAME13": "v"})"));
    ASSERT_TRUE(FramesUntil([&] { return probe->component->isLoad; }));
    using game::RemoteSwitch;
    using game::TextUtil;
    // The fallback 1 differs from the expected 0, which shows that a served zero counts as a value
    // and not as missing.
    EXPECT_EQ(RemoteConfig::GetRemoteInt(TextUtil::GetEnumDescription(RemoteSwitch::NOTE_UP_MODE), 1), 0);
    EXPECT_EQ(
        RemoteConfig::GetRemoteInt(TextUtil::GetEnumDescription(RemoteSwitch::LUCKY_STAR_BOOST_ITEM), 1), 1);
    EXPECT_EQ(RemoteConfig::GetRemoteInt(TextUtil::GetEnumDescription(RemoteSwitch::FOOD_MODE), 1), 1);
    // This lookup knows color names, whereas GameConfig::SetByKey refuses "red" for a color field.
    EXPECT_EQ(RemoteConfig::GetRemoteColor("CLR", {}),
              (game::ConfigColor{0.0f, 0.0f, 128.0f / 255.0f, 1.0f}));
    EXPECT_EQ(RemoteConfig::GetRemoteFloat("F", 0.0f), 1.5f);
    EXPECT_EQ(RemoteConfig::GetRemoteString("MISSING", "dflt"), "dflt");
    EXPECT_EQ(RemoteConfig::GetRemoteString("LONGKEYNAME13"), "v") << "an over-long key is still used";
    EXPECT_EQ(LogCount("ERROR : KEY IS NOT ALLOW THAN 12"), 1);
}

TEST_F(RemoteConfigTest, ALaterCopyRemovesItselfAndLoadsNothing) {
    auto first = Create(ServeAnswer(R"({"DBSPEED": "7"})"));
    ASSERT_TRUE(FramesUntil([&] { return first->component->isLoad; }));
    // A marker set by hand: if the second component loaded anything, the served 7 would replace
    // it.
    GameConfig::BASE_BOX_SPEED = 1.0f;
    engine::World::Instance().CreateScene("Later");
    auto second = Create(server_.Url("/config.json"));
    EXPECT_EQ(second->loads, 0);
    // Gives the copy time to remove itself, after which the search below finds a single component.
    Frames(2);
    EXPECT_EQ(second->loads, 0);
    EXPECT_EQ(RemoteConfig::ins.Get(), first->component);
    EXPECT_EQ(engine::FindObjectsOfType<RemoteConfig>().size(), 1u);
    EXPECT_EQ(GameConfig::BASE_BOX_SPEED, 1.0f);
    // The one request is the first component's, so the copy has not started a fetch of its own.
    EXPECT_EQ(server_.Requests().size(), 1u);
}

} // namespace
