/*
 * Runs an httplib server on a background thread and turns canned or computed Response values into
 * real HTTP answers, including slow, cut-off and oversized ones. A request is copied into a
 * ReceivedRequest, recorded, matched to a handler by exact path and answered in the form that the
 * Response fields select. The test's thread and the server's workers share the routes, the request
 * log and the stop flag under one mutex. Destruction raises that flag first, so waiting answers
 * end before the thread is joined.
 */
#include "support/HttpTestServer.h"

#include <algorithm>
#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

constexpr std::chrono::milliseconds kMaxWait{5000};
constexpr std::chrono::milliseconds kStartCap{5000};

} // namespace

Response Response::Text(std::string body) {
    Response r;
    r.body = std::move(body);
    return r;
}

Response Response::Json(std::string body) {
    Response r;
    r.body = std::move(body);
    r.contentType = "application/json";
    return r;
}

Response Response::Status(int status) {
    Response r;
    r.status = status;
    r.body = "error " + std::to_string(status);
    return r;
}

Response Response::BadJson() {
    return Json(R"({"songs": [1, 2,)");
}

Response Response::Empty() {
    return Response{};
}

Response Response::Truncated(std::string body, std::size_t sentBytes) {
    Response r;
    r.body = std::move(body);
    // The clamp keeps the later write inside the body: "hello" with 3 declares 5 bytes and sends
    // 3, while 100 is cut to 5.
    r.truncateAt = std::min(sentBytes, r.body.size());
    return r;
}

Response Response::Slow(std::chrono::milliseconds delay, std::string body) {
    Response r;
    r.body = std::move(body);
    r.delay = delay;
    return r;
}

Response Response::Drip(std::string body, std::chrono::milliseconds pause) {
    Response r;
    r.body = std::move(body);
    r.chunkSize = 1;
    r.chunkDelay = pause;
    return r;
}

Response Response::Oversize(std::size_t bytes, bool declareLength) {
    Response r;
    // Only the size is stored; Serve produces the bytes while sending, so a huge answer costs
    // little memory.
    r.streamBytes = bytes;
    r.declareLength = declareLength;
    r.contentType = "application/json";
    return r;
}

std::string ReceivedRequest::Header(std::string_view name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

// The mutex guards stopping, routes and received. The address and port are set before the thread
// starts and don't change afterwards, so they are read without it.
struct HttpTestServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::string address;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Handler> routes;
    std::vector<ReceivedRequest> received;

    // Sleeps for the duration (capped), returning early and false when the server is stopping.
    bool Wait(std::chrono::milliseconds duration) {
        // The wait releases the mutex while sleeping, so other requests proceed. The predicate
        // also catches a stop raised before the wait began.
        std::unique_lock lock(mutex);
        return !stopped.wait_for(lock, std::min(duration, kMaxWait), [this] { return stopping; });
    }

    void Serve(const httplib::Request& in, httplib::Response& out) {
        ReceivedRequest request;
        request.method = in.method;
        request.path = in.path;
        request.target = in.target;
        request.body = in.body;
        for (const auto& [key, value] : in.params) request.params.emplace(key, value);
        for (const auto& [name, value] : in.headers) {
            // A repeated header is joined into one value: "a" followed by "b" under the same name
            // becomes "a, b".
            auto [it, inserted] = request.headers.try_emplace(name, value);
            if (!inserted) it->second.append(", ").append(value);
        }
        Handler handler;
        {
            // The request is logged before its handler or delay runs, so a test can see it while
            // the answer is pending. The handler is copied out and called after the lock is
            // released; otherwise one that calls Route or Requests would deadlock.
            std::lock_guard lock(mutex);
            received.push_back(request);
            if (auto it = routes.find(request.path); it != routes.end()) handler = it->second;
        }
        Response response = handler ? handler(request) : Response::Status(404);

        if (response.delay.count() > 0 && !Wait(response.delay)) return;
        out.status = response.status;
        for (const auto& [name, value] : response.headers) out.set_header(name, value);

        // The first matching mode wins: a generated stream, then truncation, then pieces, then a
        // plain body.
        if (response.streamBytes > 0) {
            // httplib calls the provider after Serve has returned, so the buffer and counter live
            // in shared pointers instead of on this stack.
            auto piece = std::make_shared<std::string>(std::size_t{64} * 1024, ' ');
            const std::size_t total = response.streamBytes;
            const auto until = std::chrono::steady_clock::now() + kMaxWait;
            auto sent = std::make_shared<std::size_t>(0);
            auto provide = [piece, total, until, sent](std::size_t, httplib::DataSink& sink) {
                if (*sent >= total || std::chrono::steady_clock::now() > until) {
                    if (sink.done) sink.done();
                    return *sent >= total;
                }
                // The last piece is shortened to fit: 102400 bytes go out as 65536 and then 36864.
                const std::size_t n = std::min(piece->size(), total - *sent);
                *sent += n;
                return sink.write(piece->data(), n);
            };
            // A declared length lets the client see the size up front; with chunked encoding it
            // finds out only by counting what arrives.
            if (response.declareLength)
                out.set_content_provider(total, response.contentType,
                                         [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             (void)offset;
                                             return provide(0, sink);
                                         });
            else
                out.set_chunked_content_provider(response.contentType, provide);
        } else if (response.truncateAt) {
            auto body = std::make_shared<std::string>(std::move(response.body));
            std::size_t sent = *response.truncateAt;
            // Returning false after the first bytes makes httplib drop the connection mid-body.
            out.set_content_provider(body->size(), response.contentType,
                                     [body, sent](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         if (sent > 0) sink.write(body->data(), sent);
                                         return false;
                                     });
        } else if (response.chunkSize > 0 && !response.body.empty()) {
            auto body = std::make_shared<std::string>(std::move(response.body));
            // Rounds up so that a partial last piece counts: 10 bytes in chunks of 4 make 3
            // pieces, which limits the pause to 5000 / 3 = 1666 ms.
            std::size_t pieces = (body->size() + response.chunkSize - 1) / response.chunkSize;
            auto pause =
                std::min(response.chunkDelay, kMaxWait / static_cast<int>(std::max<std::size_t>(pieces, 1)));
            std::size_t chunk = response.chunkSize;
            out.set_content_provider(
                body->size(), response.contentType,
                [this, body, chunk, pause](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    // The first piece goes out at once. A stop during a later pause returns false,
                    // which abandons the rest of the body.
                    if (offset > 0 && !Wait(pause)) return false;
                    return sink.write(body->data() + offset, std::min(chunk, length));
                });
        } else {
            out.set_content(response.body, response.contentType);
        }
    }
};

HttpTestServer::HttpTestServer(std::string address) : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    impl.address = std::move(address);
    // One request per connection and short socket time-outs keep stop() from waiting on idle
    // keep-alive connections.
    impl.server.set_keep_alive_max_count(1);
    impl.server.set_read_timeout(2, 0);
    impl.server.set_write_timeout(2, 0);
    // Four workers let other requests be answered while one is delayed. httplib takes ownership of
    // the pool.
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(4); };
    auto serve = [&impl](const httplib::Request& in, httplib::Response& out) { impl.Serve(in, out); };
    impl.server.Get(".*", serve);
    impl.server.Post(".*", serve);
    impl.server.Put(".*", serve);
    impl.server.Delete(".*", serve);
    impl.server.Patch(".*", serve);
    impl.server.Options(".*", serve);

    // Binding on the caller's thread makes the port known before the constructor returns and lets
    // a failure throw from here, before there is a thread to join.
    impl.port = impl.server.bind_to_any_port(impl.address);
    if (impl.port <= 0) throw std::runtime_error("HttpTestServer: cannot bind to " + impl.address);
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + kStartCap;
    // Waits for the accept loop because httplib's stop() acts only on a running server; a
    // destructor that came too early could otherwise join a thread that never ends.
    while (!impl.server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() {
    {
        // Setting the flag under the mutex keeps a waiter from missing the wake-up between testing
        // the flag and going to sleep.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopped.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void HttpTestServer::Route(std::string path, Response response) {
    // The lambda returns a fresh copy per request, so Serve can move the body out without emptying
    // the canned answer.
    Route(std::move(path), Handler([response](const ReceivedRequest&) { return response; }));
}

void HttpTestServer::Route(std::string path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    // Routing a path again replaces its earlier handler.
    impl_->routes[std::move(path)] = std::move(handler);
}

std::string HttpTestServer::BaseUrl() const {
    return "http://" + impl_->address + ":" + std::to_string(impl_->port);
}

std::string HttpTestServer::Url(std::string_view path) const {
    return BaseUrl() + std::string(path);
}

int HttpTestServer::Port() const {
    return impl_->port;
}

std::vector<ReceivedRequest> HttpTestServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a snapshot, which later requests don't change.
    return impl_->received;
}

} // namespace test
