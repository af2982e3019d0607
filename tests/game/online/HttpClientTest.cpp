// The web client's request forms and how each kind of server answer is reported.
#include "game/online/backend/HttpClient.h"

#include "OnlineTestSupport.h"
#include "game/online/backend/RequestReports.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

namespace {
using game::HttpClient;
using game::RawResponse;
using game::RequestError;
using game::RequestProgress;
using onlinetest::Drain;
using onlinetest::Last;

// The optional query tells "no query" from "an empty one": nullopt leaves the address untouched,
// while an empty list still adds the "?".
TEST(HttpClientUrl, QueriesAreAppendedInOrderWithValuesEscaped) {
    EXPECT_EQ(HttpClient::BuildUrl("http://h/p", std::nullopt), "http://h/p");
    EXPECT_EQ(HttpClient::BuildUrl("http://h/p", game::TextPairs{}), "http://h/p?");
    // The ampersand inside the value becomes %26, so it can't be taken for the separator between
    // os and q; the space becomes %20, not a plus sign.
    EXPECT_EQ(HttpClient::BuildUrl("http://h/p", game::TextPairs{{"os", "android"}, {"q", "a b&c"}}),
              "http://h/p?os=android&q=a%20b%26c");
}

TEST(HttpClientJson, TextBeyondAsciiIsEscapedNotReplaced) {
    EXPECT_EQ(HttpClient::ToAsciiJson({{"name", "Ren\xC3\xA9"}}), R"({"name":"Ren\u00e9"})");
    // Past the basic plane: a surrogate pair.
    EXPECT_EQ(HttpClient::ToAsciiJson({{"e", "\xF0\x9F\x8E\xB5"}}), R"({"e":"\ud83c\udfb5"})");
}

TEST(HttpClientGet, OnlyA2xxAnswerIsAResponse) {
    test::HttpTestServer server;
    server.Route("/ok", test::Response::Json(R"({"a":1})"));
    server.Route("/missing", onlinetest::Page(404, "<html>gone</html>", "text/html"));
    server.Route("/broken", onlinetest::Page(500, R"({"error":"x"})", "application/json"));
    // A good status is not enough: this body ends early, and its row expects an error that still
    // carries status 200.
    server.Route("/cut", test::Response::Truncated(std::string(4000, 'x'), 1000));
    server.Route("/empty", test::Response::Empty());
    struct Row {
        const char* path;
        const char* error; // null: a RawResponse
        long status;
    } rows[] = {
        {"/ok", nullptr, 200},
        {"/missing", "HTTP error 404", 404},
        {"/broken", "HTTP error 500", 500},
        {"/cut", "Broken answer", 200},
        {"/empty", nullptr, 200},
    };
    HttpClient client;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // Drain steps the routine and the web pump by turns on this thread. Last then looks at the
        // final value alone and gives null for another type, so the checks below also require the
        // outcome to be the last thing reported.
        auto values = Drain(client.Get(server.Url(row.path)));
        if (row.error) {
            const auto* error = Last<RequestError>(values);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->message, row.error);
            EXPECT_EQ(error->status, row.status);
            // The final value is already known to be an error; this rules out a response reported
            // earlier in the same run.
            EXPECT_EQ(onlinetest::CountOf<RawResponse>(values), 0);
        } else {
            const auto* response = Last<RawResponse>(values);
            ASSERT_NE(response, nullptr);
            EXPECT_EQ(response->status, row.status);
        }
    }
}

TEST(HttpClientGet, HeadersAndQueryReachTheServerAndProgressIsReported) {
    test::HttpTestServer server;
    // 6000 bytes in pieces of 1000 make six pieces with 40 ms pauses, so the client is stepped
    // many times while part of the body is still to come.
    server.Route("/slow", onlinetest::Chunked(std::string(6000, 'x'), 1000, std::chrono::milliseconds(40)));
    HttpClient client;
    auto values =
        Drain(client.Get(server.Url("/slow"), {{"cloudToken", "t-1"}}, game::TextPairs{{"k", "v"}}));
    ASSERT_NE(Last<RawResponse>(values), nullptr);
    EXPECT_EQ(Last<RawResponse>(values)->text.size(), 6000u);
    // Reports of exactly 0 or 1 don't count, since they would not show progress in the middle of
    // the transfer.
    bool partial = false;
    for (const auto& v : values)
        if (const auto* p = std::any_cast<RequestProgress>(&v)) partial |= p->progress > 0 && p->progress < 1;
    EXPECT_TRUE(partial);
    auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].target, "/slow?k=v");
    EXPECT_EQ(received[0].Header("cloudToken"), "t-1");
}

TEST(HttpClientGet, NoConnectionAndSilenceAreFailures) {
    HttpClient client;
    int port = 0;
    {
        // The server lives for this block alone. Its port number outlives it, which gives the
        // request below an address where nothing is expected to listen.
        test::HttpTestServer gone;
        port = gone.Port();
    }
    auto refused = Drain(client.Get("http://127.0.0.1:" + std::to_string(port) + "/x"));
    ASSERT_NE(Last<RequestError>(refused), nullptr);
    EXPECT_EQ(Last<RequestError>(refused)->message, "Connection error!!!");

    test::HttpTestServer server;
    server.Route("/hang", test::Response::Slow(std::chrono::milliseconds(4000)));
    // The limit is static and so shared by all clients in the process. It is lowered to 1 s, well
    // under the server's 4 s delay, and put back before the first ASSERT, which could otherwise
    // leave the test with the short limit in force.
    HttpClient::idleTimeoutSeconds = 1;
    auto silent = Drain(client.Get(server.Url("/hang")));
    HttpClient::idleTimeoutSeconds = HttpClient::IDLE_TIMEOUT_SECONDS;
    ASSERT_NE(Last<RequestError>(silent), nullptr);
    EXPECT_EQ(Last<RequestError>(silent)->message, "Timeout");
}

TEST(HttpClientPost, BodyIsAsciiJsonWithItsContentType) {
    test::HttpTestServer server;
    server.Route("/p", test::Response::Json("{}"));
    HttpClient client;
    // The caller passes a Content-Type of its own, text/plain, to show that the client's JSON type
    // wins over it.
    auto values =
        Drain(client.Post(server.Url("/p"), {{"email", "\xC3\xA9@x"}}, {{"Content-Type", "text/plain"}}));
    ASSERT_NE(Last<RawResponse>(values), nullptr);
    EXPECT_EQ(onlinetest::CountOf<RequestProgress>(values), 0);
    auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, R"({"email":"\u00e9@x"})");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
}

} // namespace
