/*
 * Drives the transfers through one curl multi handle, on whichever thread calls Step. Running
 * transfers sit in active_ as raw pointers, downloads still being committed in commits_ as shared
 * pointers, and requests awaiting their callback in completed_ as weak pointers. Step works in
 * that order: it advances curl, finishes what ended, polls the commits, then runs callbacks, so a
 * completion queued by an earlier stage is delivered in the same Step.
 */
#include "engine/net/WebRequestPump.h"

#include "engine/debug/Log.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cmath>
#include <curl/curl.h>
#include <exception>
#include <utility>

namespace engine::net {
namespace {

double g_defaultTimeout = 30.0;

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

} // namespace

WebRequestPump& WebRequestPump::Instance() {
    static WebRequestPump pump;
    return pump;
}

WebRequestPump::WebRequestPump() {
    // The function-local static above makes this run once, before any transfer exists.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        ENGINE_LOG_ERROR("web: libcurl failed to initialise; every request will fail");
        return;
    }
    multi_ = curl_multi_init();
    if (multi_ == nullptr) ENGINE_LOG_ERROR("web: cannot create the transfer pump; every request will fail");
}

WebRequestPump::~WebRequestPump() {
    // Requests can outlive the pump when they sit in other statics; detached, they no longer
    // reach back to it.
    for (WebRequest* request : std::vector<WebRequest*>(active_)) request->Detach(multi_);
    active_.clear();
    for (const auto& request : commits_) request->Detach(nullptr);
    commits_.clear();
    completed_.clear();
    // Comes after the detaching above, because curl wants easy handles off a multi handle before
    // it is cleaned up.
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
    multi_ = nullptr;
    curl_global_cleanup();
}

void WebRequestPump::SetDefaultTimeout(double seconds) {
    // The negated comparison also refuses NaN, which a plain "seconds <= 0.0" would let through.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        ENGINE_LOG_WARN("web: refused default time-out {} s; keeping {} s", seconds, g_defaultTimeout);
        return;
    }
    g_defaultTimeout = seconds;
}

double WebRequestPump::DefaultTimeout() {
    return g_defaultTimeout;
}

// Needs easy_ to be prepared. On false nothing is recorded, so no Step will advance or finish the
// request.
bool WebRequestPump::Add(WebRequest& request) {
    if (multi_ == nullptr) return false;
    if (curl_multi_add_handle(Multi(multi_), static_cast<CURL*>(request.easy_)) != CURLM_OK) return false;
    active_.push_back(&request);
    return true;
}

// Does nothing for a request that is not active, so a repeated call is harmless.
void WebRequestPump::Remove(WebRequest& request) {
    auto it = std::find(active_.begin(), active_.end(), &request);
    if (it == active_.end()) return;
    active_.erase(it);
    curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(request.easy_));
}

void WebRequestPump::QueueCompletion(const std::shared_ptr<WebRequest>& request) {
    completed_.push_back(request);
}

// Shares ownership: the request stays alive until PollCommit returns true, even if the caller
// drops it.
void WebRequestPump::QueueCommit(std::shared_ptr<WebRequest> request) {
    commits_.push_back(std::move(request));
}

void WebRequestPump::Step() {
    if (stepping_) {
        ENGINE_LOG_WARN("web: Step called from a completion callback; ignored");
        return;
    }
    stepping_ = true;
    if (multi_ != nullptr && !active_.empty()) {
        int running = 0;
        CURLMcode code = curl_multi_perform(Multi(multi_), &running);
        if (code != CURLM_OK) ENGINE_LOG_ERROR("web: transfer pump failed: {}", curl_multi_strerror(code));

        // Gather first, finish after: finishing removes handles, which edits curl's message queue.
        std::vector<std::pair<WebRequest*, CURLcode>> done;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
            // The result is copied out because curl's message does not survive the removal of its
            // handle.
            if (owner != nullptr) done.emplace_back(reinterpret_cast<WebRequest*>(owner), msg->data.result);
        }
        for (auto& [request, result] : done) request->Finish(result);
    }
    std::erase_if(commits_, [](const std::shared_ptr<WebRequest>& r) { return r->PollCommit(false); });
    RunCompletions();
    stepping_ = false;
}

void WebRequestPump::RunCompletions() {
    // Callbacks may send, abort or drop requests; those land in the next Step.
    std::vector<std::weak_ptr<WebRequest>> batch;
    // With A and B queued, if A's callback drops the last reference to B, B's lock fails and its
    // callback is skipped.
    batch.swap(completed_);
    for (auto& weak : batch) {
        std::shared_ptr<WebRequest> request = weak.lock();
        if (!request) continue;
        // Moved out so that it runs once and its captures go at the end of this pass, breaking the
        // cycle of a callback that holds its own request.
        std::function<void(WebRequest&)> callback = std::move(request->onComplete_);
        request->onComplete_ = nullptr;
        if (!callback) continue;
        // An escaping exception would skip the remaining callbacks and leave stepping_ set, making
        // every later Step return early.
        try {
            callback(*request);
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("web: completion callback for {} threw: {}", request->url(), e.what());
        } catch (...) {
            ENGINE_LOG_ERROR("web: completion callback for {} threw", request->url());
        }
    }
}

} // namespace engine::net
