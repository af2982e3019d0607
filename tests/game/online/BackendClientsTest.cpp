// The backend clients against a loopback server: what each call sends, and that every outcome
// reaches exactly one callback (or none while backend calls are off).
#include "OnlineTestSupport.h"
#include "engine/services/DeviceInfo.h"
#include "game/core/config/GameConfig.h"
#include "game/online/backend/ApplicationClient.h"
#include "game/online/backend/BackendSettings.h"
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using namespace game;

// Drives the backend clients through real HTTP calls and compares what a local server recorded
// with which callbacks fired. SetUp aims the global settings at the server and switches calls on;
// a test then registers routes, starts calls and pumps frames until the shared counters move.
// Success callbacks and Failed() feed those counters, and the server's request log supplies paths,
// headers and bodies for the checks. The settings outlive a single test, so TearDown resets them
// before the base class tears down. Later cases use a second server and a silent port to show
// where a token must not arrive.
class BackendClientsTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        GameConfig::IS_CALL_API_REQUEST = 1;
        // Leaderboard calls are expected to carry the first token and supporter calls the second;
        // the values differ so that a mix-up shows.
        BackendSettings::Set({server.BaseUrl(), "shared-token-1", "supporter-token-2"});
    }
    void TearDown() override {
        GameConfig::IS_CALL_API_REQUEST = 0;
        BackendSettings::Set({});
        OnlineTest::TearDown();
    }
    ApplicationClient& Clients() { return *ApplicationClient::Instance(); }
    // GoogleTest builds a new fixture for each test, so the request log starts empty and the
    // counters at zero. The checks on Requests().size() rely on that.
    test::HttpTestServer server;
    int successes = 0;
    int failures = 0;
    // The callback holds a pointer to the fixture, so it must not run after the test object is
    // gone.
    std::function<void()> Failed() {
        return [this] { ++failures; };
    }
    // Stays true once either callback has run, so a loop that makes several calls must zero both
    // counters before each one.
    bool Settled() const { return successes + failures > 0; }
};

TEST_F(BackendClientsTest, ReadsSendTheTokenAndTheQueryInItsOrder) {
    server.Route("/leaderboard/",
                 test::Response::Json(R"({"gameMode":3,"topPlayers":[{"name":"A","score":5}]})"));
    server.Route("/supporter/user-information",
                 test::Response::Json(R"({"email":"a@b.c","subscribed":true})"));
    server.Route("/adsBanners", test::Response::Json(R"({"banners":[]})"));
    GetGameModeLeaderboardRequest board;
    board.gameModeName = "Challenge";
    int topPlayers = -1;
    Clients().GetLeaderboardClient().GetGameModeLeaderboard(
        board,
        [&](const GetGameModeLeaderboardResponse& r) {
            ++successes, topPlayers = static_cast<int>(r.topPlayers.size());
        },
        Failed());
    std::string email;
    Clients().GetSupporterClient().GetUserInformation(
        [&](const GetUserInformationResponse& r) { ++successes, email = r.Email(); }, Failed());
    Clients().GetAdsBannerClient().GetBanners([&](const CloudAdsBannerCollection&) { ++successes; },
                                              Failed());
    // The three calls are in flight together. Waiting on the sum lets a failed call end the wait
    // too, and the next check then reports it.
    ASSERT_TRUE(FramesUntil([&] { return successes + failures == 3; }));
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(topPlayers, 1);
    EXPECT_EQ(email, "a@b.c");

    const std::string id = engine::services::DeviceInfo::UniqueIdentifier();
    const std::string package(GameConfig::APPLICATION_ID);
    // Requests may arrive in any order, so they are looked up by path, which leaves out the query;
    // target keeps it.
    std::map<std::string, test::ReceivedRequest> byPath;
    for (const auto& r : server.Requests()) byPath[r.path] = r;
    // Comparing the whole target pins the order of the parameters as well as their values.
    EXPECT_EQ(byPath["/leaderboard/"].target, "/leaderboard/?os=android&deviceId=" + id +
                                                  "&gamePackageId=" + package + "&gameModeName=Challenge");
    EXPECT_EQ(byPath["/leaderboard/"].Header("cloudToken"), "shared-token-1");
    EXPECT_EQ(byPath["/supporter/user-information"].target,
              "/supporter/user-information?os=android&deviceId=" + id + "&gamePackageId=" + package);
    EXPECT_EQ(byPath["/supporter/user-information"].Header("cloudToken"), "supporter-token-2");
    EXPECT_EQ(byPath["/supporter/user-information"].method, "GET");
    // Unlike the two reads above, this one puts the package before the os and sends no device id.
    EXPECT_EQ(byPath["/adsBanners"].target, "/adsBanners?gamePackageId=" + package + "&os=android");
}

TEST_F(BackendClientsTest, WritesPostTheirRecordsAsJson) {
    for (const char* path : {"/supporter/feedback", "/supporter/follow-us", "/adsBanners/view"})
        server.Route(path, test::Response::Json(R"({"success":true})"));
    // A posted score is answered with the updated board.
    server.Route("/leaderboard/player", test::Response::Json(R"({"gameMode":0,"topPlayers":[]})"));
    PostGameModeScoreRequest score;
    score.gameModeName = "FreePlay";
    score.playerName = "Ana";
    score.score = 1200;
    Clients().GetLeaderboardClient().PostGameModeScore(
        score, [&](const PostGameModeScoreResponse&) { ++successes; }, Failed());
    SendFeedbackRequest feedback;
    feedback.feedback.SetType(FeedbackType::Bug);
    feedback.feedback.content = "stuck";
    Clients().GetSupporterClient().SendFeedback(
        feedback, [&](const SendFeedbackResponse&) { ++successes; }, Failed());
    FollowUsRequest follow;
    // The two escaped bytes are one non-ASCII letter in UTF-8; the same bytes must come back out
    // of the parsed JSON body.
    follow.email = "z\xC3\xBC@x.y";
    Clients().GetSupporterClient().FollowUs(
        follow, [&](const FollowUsResponse&) { ++successes; }, Failed());
    OnAdsBannerViewedRequest viewed;
    viewed.rawBannerIds = "b1,b2";
    // This call takes no callbacks, so it never shows in the counters.
    Clients().GetAdsBannerClient().OnAdsBannerViewed(viewed);
    // Three successes but four requests: the view post can only be seen in the server's log, and
    // waiting on the callbacks alone could read the bodies before it arrives.
    ASSERT_TRUE(FramesUntil([&] { return successes == 3 && server.Requests().size() == 4; }));

    std::map<std::string, nlohmann::json> bodies;
    for (const auto& r : server.Requests()) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
        // A body that is not valid JSON makes parse throw, which fails the test.
        bodies[r.path] = nlohmann::json::parse(r.body);
    }
    const auto& posted = bodies["/leaderboard/player"];
    EXPECT_EQ(posted["gameModeName"], "FreePlay");
    // The name is nested under the player object, while the score stays at the top level.
    EXPECT_EQ(posted["player"]["name"], "Ana");
    EXPECT_EQ(posted["score"], 1200);
    EXPECT_EQ(bodies["/supporter/feedback"]["feedback"]["type"], 1);
    EXPECT_EQ(bodies["/supporter/follow-us"]["email"], "z\xC3\xBC@x.y");
    EXPECT_EQ(bodies["/supporter/follow-us"]["os"], "android");
    EXPECT_EQ(bodies["/adsBanners/view"]["rawBannerIds"], "b1,b2");
}

TEST_F(BackendClientsTest, EveryAnswerEndsInExactlyOneCallback) {
    server.Route("/supporter/user-information", test::Response::Json("{}"));
    // An empty JSON object counts as success, since absent fields keep their defaults. An error
    // status fails even when its body is valid JSON, and so does a 200 without a body.
    struct Row {
        const char* name;
        test::Response answer;
        bool succeeds;
    } rows[] = {
        {"empty object", test::Response::Json("{}"), true},
        {"404 page", onlinetest::Page(404, "<html>no</html>", "text/html"), false},
        {"500 with JSON", onlinetest::Page(500, R"({"email":"x"})", "application/json"), false},
        {"bad JSON", test::Response::BadJson(), false},
        {"empty 200", test::Response::Empty(), false},
        {"truncated", test::Response::Truncated(R"({"email":"aaaaaaaaaaaaaaaaaaaa"})", 5), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.Route("/supporter/user-information", row.answer);
        successes = failures = 0;
        // Starts as a value no answer contains, so an empty string afterwards proves that the
        // success callback wrote it.
        std::string email = "unset";
        Clients().GetSupporterClient().GetUserInformation(
            [&](const GetUserInformationResponse& r) { ++successes, email = r.Email(); }, Failed());
        ASSERT_TRUE(FramesUntil([&] { return Settled(); }));
        // The wait ends at the first callback; these extra frames give a wrongly repeated one time
        // to show in the counts.
        Frames(5);
        EXPECT_EQ(successes, row.succeeds ? 1 : 0);
        EXPECT_EQ(failures, row.succeeds ? 0 : 1);
        if (row.succeeds) {
            EXPECT_EQ(email, "");
        }
    }
}

TEST_F(BackendClientsTest, NothingLeavesWhileCallsAreOff) {
    // The route exists, so a request that did leave would be answered and counted; only the switch
    // can keep the log empty.
    server.Route("/supporter/user-information", test::Response::Json("{}"));
    GameConfig::IS_CALL_API_REQUEST = 0;
    Clients().GetSupporterClient().GetUserInformation([&](const GetUserInformationResponse&) { ++successes; },
                                                      Failed());
    // With calls off there is no event to wait for, so a fixed number of frames passes before
    // checking that neither callback ran.
    Frames(30);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(Settled());
}

// A port that takes connections and never answers: whether anything tried to reach it.
class SilentPort {
public:
    // Listening is enough for the system to complete a TCP connection, so a client connects and
    // then waits for bytes that never come. The socket is non-blocking so that Reached() can look
    // without waiting.
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // Zeroing leaves the port at 0, which asks the system for any free one; getsockname then
        // reads back the port it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(fd_, 8) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("SilentPort: cannot listen");
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int Port() const { return port_; }
    // Takes one waiting connection off the queue and closes it, so each connection is reported
    // once. With none waiting, accept fails at once and the answer is false.
    bool Reached() const {
        const int connection = ::accept(fd_, nullptr, nullptr);
        if (connection >= 0) ::close(connection);
        return connection >= 0;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(BackendClientsTest, ATokenFollowsARedirectOnlyWithinItsOwnSchemeHostAndPort) {
    // A refused redirect must not wait out a TLS greeting the plain server never gives.
    HttpClient::idleTimeoutSeconds = 2;
    test::HttpTestServer other;
    SilentPort tls;
    const std::string port = std::to_string(server.Port());
    // One body serves both the board read and the score post, since both kinds of row end at the
    // same path.
    const std::string answer = R"({"gameMode":3,"topPlayers":[],"success":true})";
    server.Route("/moved/", test::Response::Json(answer));
    other.Route("/moved/", test::Response::Json(answer));
    struct Row {
        const char* name;
        bool post;
        std::string location;
        bool followed;
    } rows[] = {
        {"a path of its own", false, "/moved/", true},
        {"its own address in full, a POST", true, server.Url("/moved/"), true},
        {"localhost for 127.0.0.1", false, "http://localhost:" + port + "/moved/", false},
        {"localhost for 127.0.0.1, a POST", true, "http://localhost:" + port + "/moved/", false},
        {"another port", false, other.Url("/moved/"), false},
        {"https on the same host and port", false, "https://127.0.0.1:" + port + "/moved/", false},
        {"https elsewhere", true, "https://127.0.0.1:" + std::to_string(tls.Port()) + "/moved/", false},
    };
    // Counts only requests that reached the target with a token, on either server. Both logs grow
    // from row to row, so each row compares against the count taken before its call.
    auto tokensAtTarget = [&] {
        int n = 0;
        for (const auto* at : {&server, &other})
            for (const auto& r : at->Requests()) n += r.path == "/moved/" && !r.Header("cloudToken").empty();
        return n;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Status 307 keeps the method and body, so a followed score post arrives as a POST again.
        test::Response redirect = test::Response::Status(307);
        redirect.headers = {{"Location", row.location}};
        server.Route("/leaderboard/", redirect);
        server.Route("/leaderboard/player", redirect);
        successes = failures = 0;
        const int tokensBefore = tokensAtTarget();
        if (row.post) {
            PostGameModeScoreRequest score;
            score.gameModeName = "FreePlay";
            score.score = 10;
            Clients().GetLeaderboardClient().PostGameModeScore(
                score, [&](const PostGameModeScoreResponse&) { ++successes; }, Failed());
        } else {
            Clients().GetLeaderboardClient().GetGameModeLeaderboard(
                {}, [&](const GetGameModeLeaderboardResponse&) { ++successes; }, Failed());
        }
        ASSERT_TRUE(FramesUntil([&] { return Settled(); }));
        EXPECT_EQ(successes, row.followed ? 1 : 0);
        EXPECT_EQ(tokensAtTarget() - tokensBefore, row.followed ? 1 : 0);
        // Checked after every row, although only the last one points at this port.
        EXPECT_FALSE(tls.Reached());
    }
    // The timeout is static and would otherwise stay short for later tests.
    HttpClient::idleTimeoutSeconds = HttpClient::IDLE_TIMEOUT_SECONDS;
}

TEST_F(BackendClientsTest, AHostBehindUserInfoIsNotLoopback) {
    // 127.0.0.2 stands in for a host other than 127.0.0.1 and localhost.
    test::HttpTestServer elsewhere("127.0.0.2");
    const std::string board = R"({"gameMode":3,"topPlayers":[]})";
    elsewhere.Route("/leaderboard/", test::Response::Json(board));
    server.Route("/leaderboard/", test::Response::Json(board));
    const std::string hostAndPort = "127.0.0.2:" + std::to_string(elsewhere.Port());
    const struct Row {
        std::string host;
        bool sends;
    } rows[] = {
        {"http://localhost:@" + hostAndPort, false},
        {"http://127.0.0.1:@" + hostAndPort, false},
        {"http://127.0.0.1:8088@" + hostAndPort, false},
        {"http://localhost:" + std::to_string(server.Port()), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.host);
        BackendSettings::Set({row.host, "shared-token-1", "supporter-token-2"});
        successes = failures = 0;
        Clients().GetLeaderboardClient().GetGameModeLeaderboard(
            {}, [&](const GetGameModeLeaderboardResponse&) { ++successes; }, Failed());
        // A refused host calls neither callback, so its row expects the wait to run out after 500
        // ms; the row that sends gets up to 15 s.
        EXPECT_EQ(FramesUntil([&] { return Settled(); }, std::chrono::milliseconds(row.sends ? 15000 : 500)),
                  row.sends);
        EXPECT_EQ(successes, row.sends ? 1 : 0);
        EXPECT_TRUE(elsewhere.Requests().empty());
    }
    // The one request over all rows comes from the last, plain localhost row.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests().front().Header("cloudToken"), "shared-token-1");
}

TEST(BackendSettingsHost, OnlyHttpsOrLoopback) {
    EXPECT_TRUE(BackendSettings::IsAllowedHost("https://functions.example"));
    EXPECT_TRUE(BackendSettings::IsAllowedHost("http://127.0.0.1:8088"));
    EXPECT_TRUE(BackendSettings::IsAllowedHost("http://localhost"));
    EXPECT_FALSE(BackendSettings::IsAllowedHost("http://functions.example"));
    // This begins with the loopback address but names another host, so a prefix comparison would
    // wrongly accept it.
    EXPECT_FALSE(BackendSettings::IsAllowedHost("http://127.0.0.1.evil.example"));
    EXPECT_FALSE(BackendSettings::IsAllowedHost("ftp://127.0.0.1"));
    EXPECT_FALSE(BackendSettings::IsAllowedHost("http://localhost:@192.0.2.2:8088"));
    // A permitted scheme is not enough without a host after it.
    EXPECT_FALSE(BackendSettings::IsAllowedHost("https://"));
}

} // namespace
