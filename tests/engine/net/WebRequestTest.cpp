/*
 * Runs WebRequest against a local HTTP server and checks results, bodies, headers, callbacks and
 * limits. A request is built, given its options, sent, and then moved forward by WebRequestPump,
 * whose Step the test helpers call until a condition holds. Completion callbacks run inside Step,
 * not in Send or Abort. The pump counts active transfers but does not keep a request alive:
 * dropping the last reference ends it. The pump and its default time-out are shared by the whole
 * process, so tests leave no active transfer behind and restore what they change.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebRequestPump.h"
#include "support/HttpTestServer.h"
#include "support/PumpWebRequests.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
using namespace std::chrono_literals;
using engine::net::WebRequest;
using engine::net::WebRequestPump;
using engine::net::WebRequestResult;
using test::HttpTestServer;
using test::Response;

// One route and what a GET of it must give. A null text means the body is not compared.
struct FaultCase {
    const char* name;
    Response response;
    WebRequestResult result;
    long status;
    const char* text;
};

// The X-Hop header marks the first answer, so a test can tell whether headers from before the
// redirect leak into the final ones.
Response Redirect(std::string location) {
    Response r = Response::Status(302);
    r.headers = {{"Location", std::move(location)}, {"X-Hop", "first"}};
    return r;
}

TEST(WebRequest, EachAnswerGivesItsResultKind) {
    HttpTestServer server;
    const FaultCase cases[] = {
        {"ok", Response::Json(R"({"a":1})"), WebRequestResult::Success, 200, R"({"a":1})"},
        // Bad JSON is the reader's business: the transfer itself succeeded.
        {"badjson", Response::BadJson(), WebRequestResult::Success, 200, R"({"songs": [1, 2,)"},
        {"empty", Response::Empty(), WebRequestResult::Success, 200, ""},
        {"notfound", Response::Status(404), WebRequestResult::ProtocolError, 404, "error 404"},
        {"broken", Response::Status(500), WebRequestResult::ProtocolError, 500, "error 500"},
        {"moved", Redirect("/ok"), WebRequestResult::Success, 200, R"({"a":1})"},
        {"truncated", Response::Truncated(std::string(1000, 'x'), 100), WebRequestResult::DataProcessingError,
         200, nullptr},
    };
    // All routes are set before the first request, because "/moved" sends the client on to "/ok".
    for (const auto& c : cases) server.Route(std::string("/") + c.name, c.response);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(server.Url(std::string("/") + c.name));
        // InProgress is also the state before Send, so the result alone does not tell whether a
        // request has started.
        EXPECT_EQ(request->result(), WebRequestResult::InProgress);
        EXPECT_FALSE(request->isDone());
        request->Send();
        ASSERT_TRUE(test::PumpUntilDone(*request));
        EXPECT_EQ(request->result(), c.result) << ToString(request->result()) << ": " << request->error();
        EXPECT_EQ(request->responseCode(), c.status);
        if (c.text) {
            EXPECT_EQ(request->text(), c.text);
        }
        EXPECT_EQ(request->error().empty(), c.result == WebRequestResult::Success) << request->error();
        // Progress ends at 1 for failed requests too, including the truncated one, so it signals
        // the end and not success.
        EXPECT_EQ(request->progress(), 1.0f);
        // Only the final answer's headers are kept.
        EXPECT_EQ(request->GetResponseHeader("X-Hop"), "");
    }
    // The status line becomes the error text of an error answer.
    auto missing = WebRequest::Get(server.Url("/nowhere"));
    missing->Send();
    ASSERT_TRUE(test::PumpUntilDone(*missing));
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    // Finished requests leave the pump by themselves, even while an object such as missing is
    // still held.
    EXPECT_EQ(WebRequestPump::Instance().ActiveCount(), 0u);
}

TEST(WebRequest, NoServerOrBadAddressIsConnectionError) {
    std::string closedUrl;
    {
        // The server lives just long enough to give out an address. After this scope nothing
        // listens there, so connecting fails.
        HttpTestServer gone;
        closedUrl = gone.Url("/x");
    }
    // curl can read local files through file: addresses; here such an address must fail like a
    // malformed one, with status 0 and no body.
    for (const std::string& url : {closedUrl, std::string("not a url"), std::string("file:///etc/passwd")}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        request->Send();
        ASSERT_TRUE(test::PumpUntilDone(*request));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_FALSE(request->error().empty());
        EXPECT_TRUE(request->text().empty());
    }
}

TEST(WebRequest, MethodsBodiesAndHeadersReachTheServer) {
    HttpTestServer server;
    server.Route("/api", Response::Json("{}"));
    // The length is given because the data starts with a zero byte, which would otherwise make the
    // string empty.
    const std::string binary("\x00\x01\xFF", 3);

    auto post = WebRequest::Post(server.Url("/api?q=1"), R"({"score":10})", "application/json");
    post->SetRequestHeader("cloudToken", "secret-1");
    auto put = WebRequest::Create(WebRequest::Method::Put, server.Url("/api"));
    put->SetBody(std::span(reinterpret_cast<const std::uint8_t*>(binary.data()), binary.size()));
    auto del = WebRequest::Delete(server.Url("/api"));
    auto bare = WebRequest::Create(WebRequest::Method::Post, server.Url("/api"));
    // Goes through pointers because a braced list of the shared pointers themselves would copy
    // each one.
    for (auto* r : {&post, &put, &del, &bare}) (*r)->Send();
    ASSERT_TRUE(
        test::PumpUntil([&] { return post->isDone() && put->isDone() && del->isDone() && bare->isDone(); }));

    auto received = server.Requests();
    ASSERT_EQ(received.size(), 4u);
    // Four requests are in flight at once and may arrive in any order, so they are found by method
    // and body instead of by place. The body also tells the two POSTs apart. A miss records a
    // failure and returns an empty request, so the remaining checks still run.
    auto find = [&](const std::string& method, const std::string& body) {
        for (const auto& r : received)
            if (r.method == method && r.body == body) return r;
        ADD_FAILURE() << "no " << method << " with that body";
        return test::ReceivedRequest{};
    };
    auto p = find("POST", R"({"score":10})");
    EXPECT_EQ(p.path, "/api");
    EXPECT_EQ(p.target, "/api?q=1");
    EXPECT_EQ(p.Header("Content-Type"), "application/json");
    EXPECT_EQ(p.Header("cloudtoken"), "secret-1");
    // curl may add "Expect: 100-continue" to a POST with a body and then wait for the server's
    // go-ahead.
    EXPECT_FALSE(p.headers.contains("Expect"));
    // No type was set for the PUT, so its raw bytes get the general binary one.
    EXPECT_EQ(find("PUT", binary).Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(find("DELETE", "").Header("Content-Length"), "");
    // A POST without a body must not be labelled as a form by curl.
    auto b = find("POST", "");
    EXPECT_EQ(b.Header("Content-Type"), "");
    EXPECT_EQ(b.Header("Content-Length"), "0");
}

TEST(WebRequest, MalformedHeadersAreRefused) {
    HttpTestServer server;
    server.Route("/h", Response::Text("ok"));
    auto request = WebRequest::Get(server.Url("/h"));
    request->SetRequestHeader("X-Good", "1");
    // Written out as it is, this value would end its line and start a second header, so the whole
    // header is dropped rather than cut at the line break.
    request->SetRequestHeader("X-Bad", "1\r\nX-Injected: yes");
    request->SetRequestHeader("Bad Name", "1");
    request->SetRequestHeader("", "1");
    request->Send();
    ASSERT_TRUE(test::PumpUntilDone(*request));
    auto received = server.Requests();
    // A refused header does not stop the request: it still goes out with the good one.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Header("X-Good"), "1");
    EXPECT_FALSE(received[0].headers.contains("X-Bad"));
    EXPECT_FALSE(received[0].headers.contains("X-Injected"));
    EXPECT_FALSE(received[0].headers.contains("Bad Name"));
}

TEST(WebRequest, ResponseHeadersAreReadCaseInsensitively) {
    HttpTestServer server;
    Response response = Response::Text("hello");
    response.headers = {{"X-Version", "4.5.0"}, {"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}};
    server.Route("/h", response);
    auto request = WebRequest::Get(server.Url("/h"));
    request->Send();
    ASSERT_TRUE(test::PumpUntilDone(*request));
    EXPECT_EQ(request->GetResponseHeader("x-version"), "4.5.0");
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "5");
    // Headers of the same name are joined with ", " in the order they came.
    EXPECT_EQ(request->GetResponseHeader("set-cookie"), "a=1, b=2");
    EXPECT_EQ(request->GetResponseHeader("Missing"), "");
    EXPECT_EQ(std::string(request->bytes().begin(), request->bytes().end()), "hello");
}

TEST(WebRequest, CompletionRunsOnceDuringStepAndReleasesItsCapture) {
    HttpTestServer server;
    server.Route("/c", Response::Text("done"));
    int calls = 0;
    // Watches the request without owning it, so the end of the test can tell whether it was
    // destroyed.
    std::weak_ptr<WebRequest> watch;
    {
        auto request = WebRequest::Get(server.Url("/c"));
        watch = request;
        // The callback holds the only strong reference once this scope ends.
        request->OnComplete([&calls, request](WebRequest& r) {
            ++calls;
            EXPECT_EQ(&r, request.get());
            EXPECT_TRUE(r.isDone());
            EXPECT_EQ(r.text(), "done");
        });
        request->Send();
        // Send must return before any callback runs, so a caller can finish its own setup first.
        EXPECT_EQ(calls, 0);
    }
    ASSERT_TRUE(test::PumpUntil([&] { return calls > 0; }));
    // Further steps give a repeated callback the chance to show itself.
    for (int i = 0; i < 5; ++i) WebRequestPump::Instance().Step();
    EXPECT_EQ(calls, 1);
    // The request holds the callback and the callback holds the request. This loop is broken only
    // if the callback is released after its run; otherwise neither would ever be freed.
    EXPECT_TRUE(watch.expired());
}

TEST(WebRequest, AbortEndsAtOnceAndCallsBackOnNextStep) {
    HttpTestServer server;
    server.Route("/slow", Response::Slow(2s));
    auto request = WebRequest::Get(server.Url("/slow"));
    int calls = 0;
    request->OnComplete([&calls](WebRequest&) { ++calls; });
    request->Send();
    // Waits until the server has the request, so that Abort meets a running transfer and not one
    // still connecting.
    ASSERT_TRUE(test::PumpUntil([&] { return !server.Requests().empty(); }));
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    // Abort sets the result and leaves the pump at once, but the callback waits for the next Step,
    // so user code does not run inside the Abort call.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(WebRequestPump::Instance().ActiveCount(), 0u);
    WebRequestPump::Instance().Step();
    EXPECT_EQ(calls, 1);
    // A finished request stays finished: a second Abort changes nothing, and Send neither restarts
    // it nor calls back again.
    request->Abort();
    request->Send();
    WebRequestPump::Instance().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST(WebRequest, DroppingTheLastReferenceAbortsTheTransfer) {
    HttpTestServer server;
    server.Route("/slow", Response::Slow(2s));
    bool called = false;
    auto request = WebRequest::Get(server.Url("/slow"));
    request->OnComplete([&called](WebRequest&) { called = true; });
    request->Send();
    ASSERT_TRUE(test::PumpUntil([&] { return !server.Requests().empty(); }));
    EXPECT_EQ(WebRequestPump::Instance().ActiveCount(), 1u);
    // Unlike Abort, this leaves nobody to report to, so the transfer stops and the callback is
    // discarded unrun.
    request.reset();
    EXPECT_EQ(WebRequestPump::Instance().ActiveCount(), 0u);
    for (int i = 0; i < 5; ++i) WebRequestPump::Instance().Step();
    EXPECT_FALSE(called);
}

TEST(WebRequest, SlowAnswerTimesOutAndSteadyTrickleDoesNot) {
    HttpTestServer server;
    server.Route("/slow", Response::Slow(2500ms));
    Response trickle = Response::Text(std::string(10, 't'));
    trickle.chunkSize = 1;
    trickle.chunkDelay = 200ms; // about 1.8 s in all, longer than the time-out, never idle for long
    server.Route("/trickle", trickle);

    auto slow = WebRequest::Get(server.Url("/slow"));
    // The time-out measures silence, not total time. The slow route says nothing for 2.5 s and
    // passes the limit of 1 s, while the trickle is never quiet for much longer than 200 ms.
    slow->SetTimeout(1.0);
    auto steady = WebRequest::Get(server.Url("/trickle"));
    steady->SetTimeout(1.0);
    slow->Send();
    steady->Send();
    ASSERT_TRUE(test::PumpUntil([&] { return slow->isDone() && steady->isDone(); }));
    EXPECT_EQ(slow->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(slow->error().find("too slow"), std::string::npos) << slow->error();
    EXPECT_EQ(steady->result(), WebRequestResult::Success) << steady->error();
    EXPECT_EQ(steady->text(), std::string(10, 't'));
}

TEST(WebRequest, DefaultTimeoutAppliesToRequestsWithoutTheirOwn) {
    HttpTestServer server;
    server.Route("/slow", Response::Slow(2500ms));
    const double saved = WebRequestPump::DefaultTimeout();
    EXPECT_EQ(saved, 30.0);
    // Zero and negative values are refused and leave the old default in place.
    WebRequestPump::SetDefaultTimeout(-1.0);
    WebRequestPump::SetDefaultTimeout(0.0);
    EXPECT_EQ(WebRequestPump::DefaultTimeout(), saved);
    WebRequestPump::SetDefaultTimeout(1.0);
    auto request = WebRequest::Get(server.Url("/slow"));
    request->SetTimeout(0.0); // refused: the default stays in force
    request->Send();
    // The outcome is kept and asserted only after the default is restored. A failing ASSERT
    // returns from the test at once and would leave the one-second limit to every later test.
    bool done = test::PumpUntilDone(*request);
    WebRequestPump::SetDefaultTimeout(saved);
    ASSERT_TRUE(done);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

TEST(WebRequest, ProgressFollowsTheBody) {
    HttpTestServer server;
    Response trickle = Response::Text(std::string(4, 'p'));
    trickle.chunkSize = 1;
    trickle.chunkDelay = 150ms;
    server.Route("/p", trickle);
    auto request = WebRequest::Get(server.Url("/p"));
    // Before Send there is no progress to speak of, shown as -1; after it the value runs from 0 to
    // 1.
    EXPECT_EQ(request->progress(), -1.0f);
    request->Send();
    EXPECT_EQ(request->progress(), 0.0f);
    float seenPartial = -1.0f;
    // Samples the progress between pump steps. With four bytes 150 ms apart it can catch 0.25, 0.5
    // or 0.75, and the isDone test keeps the final state out.
    ASSERT_TRUE(test::PumpUntil([&] {
        float p = request->progress();
        if (!request->isDone() && p > 0.0f && p < 1.0f) seenPartial = p;
        return request->isDone();
    }));
    EXPECT_GT(seenPartial, 0.0f);
    EXPECT_EQ(request->progress(), 1.0f);
}

TEST(WebRequestDeathTest, ExitWithTransfersInFlightIsClean) {
    // In this style the child process runs the test binary afresh up to this statement, instead of
    // going on from a fork of a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Requests held in statics are destroyed after the pump; under LSan a leak fails the exit code.
    EXPECT_EXIT(
        {
            static HttpTestServer server;
            server.Route("/slow", Response::Slow(2s));
            static auto pending =
                WebRequest::Download(server.Url("/slow"), "/tmp/ostrebay-never-written.bin");
            static auto waiting = WebRequest::Get(server.Url("/slow"));
            pending->Send();
            waiting->Send();
            test::PumpUntil([] { return server.Requests().size() == 2; });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

namespace {
// Each kind of request has a total deadline and a size cap checked while the body arrives: a
// server dripping a byte at a time kept a fetch open past 100 s, and an 800 MB answer was taken
// whole into memory.
TEST(WebRequest, DeadlineAndSizeCapEndTransfersThatWouldNot) {
    HttpTestServer server;
    constexpr std::uint64_t cap = 1 << 20;
    struct Row {
        const char* name;
        Response response;
        WebRequestResult result;
    };
    // The first body is exactly cap bytes long, so the limit itself is still allowed. The
    // oversized answers differ in whether the length is announced, so the cap has to hold without
    // a Content-Length as well. The drip takes about 40 * 200 ms = 8 s and is never idle for long,
    // so the deadline of 1 s must end it where a silence time-out would not.
    const Row rows[] = {
        {"within", Response::Json(std::string(cap, ' ')), WebRequestResult::Success},
        {"announced-too-large", Response::Oversize(800ull << 20, true),
         WebRequestResult::DataProcessingError},
        {"streamed-too-large", Response::Oversize(800ull << 20, false),
         WebRequestResult::DataProcessingError},
        {"drip", Response::Drip(std::string(40, 'x'), 200ms), WebRequestResult::ConnectionError},
    };
    for (const Row& row : rows) server.Route(std::string("/") + row.name, row.response);
    for (const Row& row : rows) {
        auto request = WebRequest::Get(server.Url(std::string("/") + row.name));
        request->SetMaxBodyBytes(cap);
        request->SetDeadline(1.0);
        const auto start = std::chrono::steady_clock::now();
        request->Send();
        ASSERT_TRUE(test::PumpUntilDone(*request)) << row.name;
        EXPECT_EQ(request->result(), row.result) << row.name << ": " << request->error();
        // Holds for refused bodies too: bytes beyond the cap are not counted as downloaded.
        EXPECT_LE(request->downloadedBytes(), cap) << row.name;
        // Far below the 8 s of the full drip, with slack over the 1 s deadline for a slow machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << row.name;
        if (row.result == WebRequestResult::DataProcessingError) {
            EXPECT_NE(request->error().find("limit"), std::string::npos) << request->error();
            EXPECT_TRUE(request->text().empty()) << "a refused body is not kept";
        }
    }
    const auto limits = engine::net::LimitsFor(engine::net::RequestKind::Catalogue);
    EXPECT_EQ(limits.maxBodyBytes, 16u << 20);
    // A known bundle size becomes the cap itself, and a size of 0 falls back to 512 MiB.
    EXPECT_EQ(engine::net::BundleLimits(5000).maxBodyBytes, 5000u);
    EXPECT_EQ(engine::net::BundleLimits(0).maxBodyBytes, 512u << 20);
}
} // namespace
