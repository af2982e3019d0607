/*
 * Runs RemoteConfigService against local files and small HTTP servers, and checks which values it
 * ends up with. A fetch starts at once but finishes on later frames, so the tests step frames
 * until IsFetching turns false. A good answer is used and written to a kept copy in the data
 * folder; when a fetch fails, the service falls back to that copy. Reset clears memory but not the
 * disk, which is how a second run is imitated. The service, the data folder and the engine are
 * shared by all tests, so the fixture sets them up each time.
 */
#include "engine/services/RemoteConfigService.h"

#include "engine/net/WebRequestPump.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <thread>

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::services::RemoteConfigService;
using test::HttpTestServer;
using test::Response;

// Steps web requests from the engine's frame loop, so that Frames moves HTTP transfers along as
// well as routines.
struct WebPumpSystem : engine::EngineSystem {
    void OnPumps() override { engine::net::WebRequestPump::Instance().Step(); }
};

// An address where nothing listens: a server's port, after the server is gone.
std::string DeadUrl() {
    // The server is destroyed on return, after the address text has been built, so the port no
    // longer answers.
    HttpTestServer gone;
    return gone.Url("/config.json");
}

class RemoteConfigServiceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Engine::Init leaves the routine phase stamp where the previous engine stopped; a routine
        // started before the first frame would otherwise wait until the frame count catches up.
        engine::RoutineScheduler::SetPhase(0, 0);
        // A random suffix gives every test a folder without a kept copy from an earlier one.
        root_ = fs::temp_directory_path() / ("ostrebay-remote-" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(root_));
        service().Reset();
        loads_ = 0;
        // Counts load events. Connected after Reset, so the count covers only what the test itself
        // causes.
        connection_ = service().onLoaded.Connect([this] { ++loads_; });
        engine::Engine::Instance().AddSystem(std::make_shared<WebPumpSystem>());
    }
    void TearDown() override {
        // The handler captures this fixture while the service lives on, so it must be removed
        // before the fixture is destroyed.
        service().onLoaded.Disconnect(connection_);
        service().Reset();
        EngineTest::TearDown();
        engine::RoutineScheduler::SetPhase(0, 0); // leaves no stale stamp for the next engine
        fs::remove_all(root_);
    }
    static RemoteConfigService& service() { return RemoteConfigService::Instance(); }
    fs::path KeptCopy() const {
        return engine::store::DataFolder::Root() / RemoteConfigService::CACHE_FILE_NAME;
    }
    // Steps frames until the condition holds or a real-time cap passes.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds cap = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + cap;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so callers still check the
    // state they need afterwards.
    void FetchToEnd() {
        service().Fetch();
        ASSERT_TRUE(FramesUntil([] { return !service().IsFetching(); }));
    }

    fs::path root_;
    int loads_ = 0;
    engine::SignalConnection connection_ = 0;
};

TEST_F(RemoteConfigServiceTest, WithoutSourceNothingIsFetchedAndItIsNeverReady) {
    service().SetSource("");
    service().Fetch();
    // Nothing may even start without a source, and the frames that follow must not change that.
    EXPECT_FALSE(service().IsFetching());
    Frames(5);
    EXPECT_FALSE(service().IsReady());
    EXPECT_EQ(loads_, 0);
    EXPECT_FALSE(service().GetValue("DBSPEED"));
}

TEST_F(RemoteConfigServiceTest, FileIsReadOnALaterFrameAndKeptForTheNextRun) {
    const fs::path file = root_ / "remote.json";
    // Covers the value forms: text is returned as it is, the number 40 becomes "40", the object is
    // rewritten without its spaces, and null counts as having no value.
    const std::string answer =
        R"({"DBSPEED": "7.5", "MAXHEL": 40, "MULTI_CONFIG": {"OBOXT": 2}, "NONE": null})";
    ASSERT_TRUE(engine::store::WriteFileAtomic(file, answer));
    service().SetSource(file.string());
    service().Fetch();
    EXPECT_TRUE(service().IsFetching());
    EXPECT_FALSE(service().IsReady()) << "the file is read on a later frame, not at once";
    Frames(1);
    ASSERT_TRUE(service().IsReady());
    EXPECT_FALSE(service().IsFromCache());
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(service().GetValue("DBSPEED"), "7.5");
    EXPECT_EQ(service().GetValue("MAXHEL"), "40") << "non-text values arrive in their JSON form";
    EXPECT_EQ(service().GetValue("MULTI_CONFIG"), R"({"OBOXT":2})");
    EXPECT_FALSE(service().GetValue("NONE"));
    EXPECT_FALSE(service().GetValue("MISSING"));
    // The kept copy is the answer exactly as received, spaces included, not a rewritten form of
    // the parsed values.
    EXPECT_EQ(engine::store::ReadTextFile(KeptCopy()), answer);
    Frames(3);
    EXPECT_EQ(loads_, 1) << "one event per load";
}

TEST_F(RemoteConfigServiceTest, SecondRunWithoutNetworkLoadsTheKeptAnswer) {
    HttpTestServer server;
    server.Route("/config.json", Response::Json(R"({"DBSPEED": "7.5"})"));
    service().SetSource(server.Url("/config.json"));
    FetchToEnd();
    ASSERT_TRUE(service().IsReady());

    service().Reset(); // a new process: nothing in memory, the kept copy on disk
    service().SetSource(DeadUrl());
    FetchToEnd();
    ASSERT_TRUE(service().IsReady());
    EXPECT_TRUE(service().IsFromCache());
    EXPECT_EQ(service().GetValue("DBSPEED"), "7.5");
    // The count was not cleared between the runs, so 2 means that loading the kept copy raises the
    // event just as a network load does.
    EXPECT_EQ(loads_, 2);
}

TEST_F(RemoteConfigServiceTest, EveryFaultModeFallsBackToTheKeptCopyOrStaysNotReady) {
    HttpTestServer server;
    struct Case {
        const char* name;
        Response response;
        bool fresh; // the answer is used
    };
    // Only the first two answers are usable; the slow one takes 300 ms, well inside the 1.5 second
    // limit set below. The oversize body is sound JSON with 2 << 20, or 2,097,152, filler
    // characters, so size alone gets it refused.
    const Case cases[] = {
        {"ok", Response::Json(R"({"K": "fresh"})"), true},
        {"slow", Response::Slow(300ms, R"({"K": "fresh"})"), true},
        {"server-error", Response::Status(500), false},
        {"not-found", Response::Status(404), false},
        {"bad-json", Response::BadJson(), false},
        {"not-an-object", Response::Json(R"(["K", "fresh"])"), false},
        {"empty", Response::Empty(), false},
        {"truncated", Response::Truncated(R"({"K": "fresh", "pad": "xxxxxxxxxxxxxxxx"})", 10), false},
        // Valid, but past the 1 MB cap of remote configuration.
        {"oversize", Response::Json(R"({"K": "fresh", "pad": ")" + std::string(2 << 20, 'x') + R"("})"),
         false},
        // A byte every 125 ms: never idle, but past the deadline set below.
        {"drip", Response::Drip(R"({"K": "fresh", "pad": "xxxxxxxxxxxxxxxxxxxx"})", 200ms), false},
    };
    for (const Case& c : cases) server.Route(std::string("/") + c.name, c.response);
    const std::string dead = DeadUrl();

    const std::string kept = R"({"K": "kept"})";
    // Runs one fetch from a known state. Memory, limits, event count and kept copy are all set
    // before the source is given, so no case depends on the one before it.
    auto run = [&](const std::string& url, bool withKeptCopy, bool fresh) {
        service().Reset();
        // Only the time limit is shortened; the body limit stays the one used for remote
        // configuration, so the oversize case tests the real cap.
        service().SetLimits(
            {1.5, engine::net::LimitsFor(engine::net::RequestKind::RemoteConfig).maxBodyBytes});
        loads_ = 0;
        // A usable answer leaves its own kept copy behind, which would make the next case without
        // one appear ready.
        fs::remove(KeptCopy());
        if (withKeptCopy) {
            ASSERT_TRUE(engine::store::WriteFileAtomic(KeptCopy(), kept));
        }
        service().SetSource(url);
        FetchToEnd();
        // Either a usable answer or a kept copy is enough to be ready. With both, the fresh answer
        // wins and IsFromCache is false.
        const bool expectReady = fresh || withKeptCopy;
        EXPECT_EQ(service().IsReady(), expectReady);
        EXPECT_EQ(loads_, expectReady ? 1 : 0);
        if (expectReady) {
            EXPECT_EQ(service().IsFromCache(), !fresh);
            EXPECT_EQ(service().GetValue("K"), fresh ? "fresh" : "kept");
        }
        if (!fresh) {
            // A failed fetch never replaces the last good answer (nor creates one).
            EXPECT_EQ(engine::store::ReadTextFile(KeptCopy()),
                      withKeptCopy ? std::optional<std::string>(kept) : std::nullopt);
        }
    };
    // Ten answers, each without and with a kept copy, make 20 runs; the dead address below adds
    // two more.
    for (const Case& c : cases) {
        for (bool withKeptCopy : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withKeptCopy ? " with kept copy" : " without kept copy"));
            run(server.Url(std::string("/") + c.name), withKeptCopy, c.fresh);
        }
    }
    for (bool withKeptCopy : {false, true}) {
        SCOPED_TRACE(std::string("no network") + (withKeptCopy ? " with kept copy" : ""));
        run(dead, withKeptCopy, false);
    }
}

TEST_F(RemoteConfigServiceTest, APlainAnswerFromAnotherHostIsRefusedAndTheKeptValuesStay) {
    HttpTestServer loopback;
    loopback.Route("/config.json", Response::Json(R"({"K": "kept"})"));
    // 127.0.0.2 stands in for a host other than 127.0.0.1 and localhost.
    HttpTestServer elsewhere("127.0.0.2");
    elsewhere.Route("/config.json", Response::Json(R"({"K": "planted"})"));
    // The first address is on the loopback host and acceptable, so this checks that the target of
    // a redirect is judged as well.
    Response redirect = Response::Status(302);
    redirect.headers = {{"Location", elsewhere.Url("/config.json")}};
    loopback.Route("/moved.json", redirect);
    service().SetSource(loopback.Url("/config.json"));
    FetchToEnd();
    ASSERT_EQ(service().GetValue("K"), "kept");

    const std::string hostAndPort = "127.0.0.2:" + std::to_string(elsewhere.Port());
    // In the second and third address the part before @ is user information and the host is
    // 127.0.0.2. A check that only looked at how the address begins would take them for loopback.
    const std::string refused[] = {
        elsewhere.Url("/config.json"),
        "http://localhost:@" + hostAndPort + "/config.json",
        "http://127.0.0.1:80@" + hostAndPort + "/config.json",
        loopback.Url("/moved.json"),
    };
    for (const std::string& source : refused) {
        SCOPED_TRACE(source);
        service().Reset(); // a new process: the kept copy on disk
        service().SetSource(source);
        FetchToEnd();
        ASSERT_TRUE(service().IsReady());
        EXPECT_TRUE(service().IsFromCache());
        EXPECT_EQ(service().GetValue("K"), "kept");
        EXPECT_EQ(engine::store::ReadTextFile(KeptCopy()), R"({"K": "kept"})");
    }
    // No request arrived at all, so the addresses were refused before contact; discarding the
    // answer afterwards would not satisfy this.
    EXPECT_TRUE(elsewhere.Requests().empty());

    // Within one run the values already loaded stay in use.
    service().SetSource(elsewhere.Url("/config.json"));
    // Without a Reset the values in memory are the ones at stake, and a refused fetch must not
    // clear them.
    FetchToEnd();
    EXPECT_EQ(service().GetValue("K"), "kept");
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(RemoteConfigServiceTest, FetchWhileFetchingSendsOneRequest) {
    HttpTestServer server;
    server.Route("/config.json", Response::Slow(200ms, R"({"K": "v"})"));
    service().SetSource(server.Url("/config.json"));
    service().Fetch();
    // The 200 ms answer keeps the first fetch under way, so this call and the one inside
    // FetchToEnd must join it: three calls, one request, one load event.
    service().Fetch();
    FetchToEnd();
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(loads_, 1);
}

TEST_F(RemoteConfigServiceTest, AFetchCutShortByShutdownCanBeStartedAgain) {
    const fs::path file = root_ / "remote.json";
    ASSERT_TRUE(engine::store::WriteFileAtomic(file, R"({"K": "v"})"));
    service().SetSource(file.string());
    service().Fetch();
    // A file source is read on a later frame, so with no frame stepped the fetch is still pending
    // when the engine stops.
    engine::Engine::Instance().Shutdown(); // ends every routine, the fetch among them
    engine::Engine::Instance().Init({});
    engine::World::Instance().CreateScene("Test");
    // The engine was started anew, so the phase stamp needs the same correction as in SetUp before
    // a routine is started.
    engine::RoutineScheduler::SetPhase(0, 0);
    // A fetch still marked as running would make the next Fetch do nothing, and the service could
    // never load.
    EXPECT_FALSE(service().IsFetching());
    FetchToEnd();
    EXPECT_TRUE(service().IsReady());
}

} // namespace
