/*
 * Runs the country lookup as a real routine against a local HTTP server and checks what its
 * callback receives. Each lookup sets the service address, starts the routine and then runs engine
 * frames, in which the routine and the request pump take turns until the routine ends. The service
 * address, the config values and the routine phase are shared by the whole process, so the fixture
 * resets them around every test.
 */
#include "game/core/services/GeoCountry.h"

#include "engine/net/WebRequestPump.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/core/config/GameConfig.h"
#include "support/EngineFixture.h"
#include "support/HttpTestServer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {
using namespace std::chrono_literals;
using game::GameConfig;
using game::GeoCountry;
using test::HttpTestServer;
using test::Response;

// Steps the request pump from the engine's own loop, so a request started by a routine can move on
// while the test runs frames.
struct WebPumpSystem : engine::EngineSystem {
    void OnPumps() override { engine::net::WebRequestPump::Instance().Step(); }
};

// Counts the calls so that a missing callback and a repeated one both show. The other fields keep
// their starting values when no callback comes.
struct Reply {
    int calls = 0;
    bool success = false;
    std::string code;
};

class GeoCountryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Engine::Init leaves the routine phase stamp where the previous engine stopped; a routine
        // started before the first frame would otherwise wait until the frame count catches up.
        engine::RoutineScheduler::SetPhase(0, 0);
        GameConfig::ResetToDefaults();
        // Has to follow the reset, which would put the default back.
        GameConfig::IS_CALL_API_REQUEST = 1;
        engine::Engine::Instance().AddSystem(std::make_shared<WebPumpSystem>());
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::RoutineScheduler::SetPhase(0, 0); // leaves no stale stamp for the next engine
        GameConfig::ResetToDefaults();
        GeoCountry::SetServiceUrl("");
    }
    // Runs one lookup against `base` until its routine ends (or a real-time cap passes).
    Reply Lookup(const std::string& base) {
        GeoCountry::SetServiceUrl(base);
        Reply reply;
        auto handle = engine::RoutineScheduler::Instance().StartDetached(
            GeoCountry::GetCurrentGeoCountry([&reply](bool success, const std::string& code) {
                ++reply.calls;
                reply.success = success;
                reply.code = code;
            }));
        // The limit is in real time, not frames, because the server answers in real time; 10
        // seconds leaves ample room for the 300 ms reply of the slow case.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (engine::RoutineScheduler::Instance().IsRunning(handle) &&
               std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            // Gives the server thread time to answer instead of spinning through frames.
            std::this_thread::sleep_for(1ms);
        }
        // Tells a lookup that ran into the time limit from one that ended by itself.
        EXPECT_FALSE(engine::RoutineScheduler::Instance().IsRunning(handle));
        return reply;
    }
};

TEST_F(GeoCountryTest, EveryAnswerGivesOneCallbackAndNoErrorEscapes) {
    // Success depends on the status alone and the code is read separately. So "no-status" fails
    // yet still hands over VN, while "no-code" and the numeric 84 succeed with an empty code.
    // Replies that are not a JSON object fail with no code.
    const struct {
        const char* name;
        Response response;
        bool success;
        const char* code;
    } cases[] = {
        {"vn", Response::Json(R"({"status": "success", "countryCode": "VN"})"), true, "VN"},
        {"fail", Response::Json(R"({"status": "fail"})"), false, ""},
        {"no-code", Response::Json(R"({"status": "success"})"), true, ""},
        {"code-not-text", Response::Json(R"({"status": "success", "countryCode": 84})"), true, ""},
        {"no-status", Response::Json(R"({"countryCode": "VN"})"), false, "VN"},
        {"slow", Response::Slow(300ms, R"({"status": "success", "countryCode": "CN"})"), true, "CN"},
        {"server-error", Response::Status(500), false, ""},
        {"not-found", Response::Status(404), false, ""},
        {"bad-json", Response::BadJson(), false, ""},
        {"not-an-object", Response::Json(R"(["success", "VN"])"), false, ""},
        {"empty", Response::Empty(), false, ""},
        {"truncated", Response::Truncated(R"({"status": "success", "countryCode": "VN"})", 12), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case keeps its request list to this lookup, so a size of 1 also
        // proves that a failed answer is not retried.
        HttpTestServer server;
        server.Route("/json", c.response);
        // The base ends in a slash here, and the path check below shows that the request does not
        // double it.
        const Reply reply = Lookup(server.BaseUrl() + "/");
        EXPECT_EQ(reply.calls, 1);
        EXPECT_EQ(reply.success, c.success);
        EXPECT_EQ(reply.code, c.code);
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].method, "GET");
        EXPECT_EQ(server.Requests()[0].path, "/json");
    }
}

TEST_F(GeoCountryTest, NoNetworkOrNoAddressReportsFailure) {
    std::string dead;
    {
        // Lives just long enough to give out an address, so nothing listens there once the block
        // closes.
        HttpTestServer gone;
        dead = gone.BaseUrl();
    }
    for (const std::string& base : {dead, std::string()}) {
        SCOPED_TRACE(base);
        const Reply reply = Lookup(base);
        EXPECT_EQ(reply.calls, 1);
        EXPECT_FALSE(reply.success);
        EXPECT_EQ(reply.code, "");
    }
}

TEST_F(GeoCountryTest, BackendCallsOffMeansNoRequestAndNoCallback) {
    HttpTestServer server;
    server.Route("/json", Response::Json(R"({"status": "success", "countryCode": "VN"})"));
    GameConfig::IS_CALL_API_REQUEST = 0;
    const Reply reply = Lookup(server.BaseUrl());
    // Unlike a failed request, the switched-off lookup never calls back, so a caller cannot rely
    // on the callback to learn that it ended. The routine itself still finishes, which Lookup
    // checks.
    EXPECT_EQ(reply.calls, 0);
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
