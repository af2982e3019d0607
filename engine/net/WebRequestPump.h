#pragma once
// The one place where web transfers make progress. It holds the process-wide libcurl multi
// handle; the frame loop calls Step once per frame, which moves every running transfer as far as
// it can without blocking and then runs the completion callbacks of the requests that finished.
// Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::net {

class WebRequest;

/// Advances all web requests once per frame (a process-wide singleton).
class WebRequestPump {
public:
    /// The pump; libcurl is initialised on first use and cleaned up at exit.
    static WebRequestPump& Instance();

    /// Moves running transfers forward (one non-blocking curl_multi_perform), completes the ones
    /// that ended and runs their completion callbacks. Calls made from inside a callback are
    /// ignored.
    void Step();
    /// Number of requests sent and not yet done.
    std::size_t ActiveCount() const { return active_.size() + commits_.size(); }

    /// Sets the idle time-out, in seconds, of requests sent from now on without their own
    /// (default 30). Values that are not positive are refused and logged.
    static void SetDefaultTimeout(double seconds);
    /// The idle time-out for requests without their own.
    static double DefaultTimeout();

    WebRequestPump(const WebRequestPump&) = delete;
    WebRequestPump& operator=(const WebRequestPump&) = delete;

private:
    friend class WebRequest;
    WebRequestPump();
    ~WebRequestPump();

    bool Add(WebRequest& request);
    void Remove(WebRequest& request);
    void QueueCompletion(const std::shared_ptr<WebRequest>& request);
    void QueueCommit(std::shared_ptr<WebRequest> request);
    void RunCompletions();

    void* multi_ = nullptr;
    std::vector<WebRequest*> active_;
    std::vector<std::weak_ptr<WebRequest>> completed_;
    std::vector<std::shared_ptr<WebRequest>> commits_; // received in full, being written to disk
    bool stepping_ = false;
};

} // namespace engine::net
