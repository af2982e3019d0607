#pragma once
// A loopback HTTP server for tests. It listens on 127.0.0.1 at a free port on a thread of its
// own from construction until destruction, answers each path with a canned or computed Response,
// and records every request it receives for the test to check.
//
//     test::HttpTestServer server;
//     server.Route("/song.json", test::Response::Json(R"({"id":1})"));
//     server.Route("/down", test::Response::Status(500));
//     auto request = engine::net::WebRequest::Get(server.Url("/song.json"));
//
// Fault modes are fields of Response: an error status, any body (bad JSON, empty), a body cut
// short of its declared Content-Length, a delay before the answer, or a body that trickles out in
// pieces. Waits are capped and cut short when the server stops, so a test never hangs on it.

#include "engine/net/HttpHeaders.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

/// How the server answers one route.
struct Response {
    /// HTTP status.
    int status = 200;
    /// The body as sent (or as declared, when truncateAt is set).
    std::string body;
    /// Content-Type of the body.
    std::string contentType = "text/plain";
    /// Extra response headers.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Wait before answering (capped at 5 s).
    std::chrono::milliseconds delay{0};
    /// Declare the whole body's Content-Length but send only this many bytes, then close.
    std::optional<std::size_t> truncateAt;
    /// Send the body in pieces of this many bytes with chunkDelay between them (0: at once).
    std::size_t chunkSize = 0;
    /// Pause between pieces (capped so the whole body takes at most 5 s).
    std::chrono::milliseconds chunkDelay{0};

    /// 200 with a text body.
    static Response Text(std::string body);
    /// 200 with a JSON body.
    static Response Json(std::string body);
    /// The status with a short text body ("error 404").
    static Response Status(int status);
    /// 200, typed as JSON, with a body that is not valid JSON.
    static Response BadJson();
    /// 200 with an empty body.
    static Response Empty();
    /// 200 announcing body.size() bytes but closing after sentBytes.
    static Response Truncated(std::string body, std::size_t sentBytes);
    /// body after a delay.
    static Response Slow(std::chrono::milliseconds delay, std::string body = "slow");
};

/// One request as the server received it.
struct ReceivedRequest {
    /// "GET", "POST", ...
    std::string method;
    /// The path without the query, decoded.
    std::string path;
    /// The request target exactly as sent (path and query, still escaped).
    std::string target;
    /// Query parameters, decoded.
    std::multimap<std::string, std::string> params;
    /// Request headers (case-insensitive names; cpp-httplib drops those with an empty value).
    engine::net::HttpHeaders headers;
    /// The request body.
    std::string body;

    /// A header's value, or empty when absent.
    std::string Header(std::string_view name) const;
};

/// A cpp-httplib server on 127.0.0.1 at an ephemeral port.
class HttpTestServer {
public:
    /// A handler computing the answer from the request (runs on the server's thread).
    using Handler = std::function<Response(const ReceivedRequest&)>;

    /// Starts listening; the server is ready when the constructor returns.
    HttpTestServer();
    /// Stops the server, cutting short any delayed answer, and joins its thread.
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    /// Answers every method on this exact path with the response. Unrouted paths get 404.
    void Route(std::string path, Response response);
    /// Answers every method on this exact path with what the handler returns.
    void Route(std::string path, Handler handler);

    /// "http://127.0.0.1:<port>".
    std::string BaseUrl() const;
    /// BaseUrl() followed by the path ("/x").
    std::string Url(std::string_view path) const;
    /// The port it listens on.
    int Port() const;
    /// Every request received so far, oldest first.
    std::vector<ReceivedRequest> Requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace test
