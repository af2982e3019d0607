#pragma once
// An operation that finishes on a later frame (scene load, resource load, download). Routines
// wait for it with `co_await Wait(op)`.

#include <functional>
#include <vector>

namespace engine {

/// Progress and completion of asynchronous work.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    /// 0..1.
    float progress() const { return progress_; }
    bool IsDone() const { return done_; }
    /// Called once when it finishes (at once if it already has).
    void OnCompleted(std::function<void()> callback) {
        if (done_)
            callback();
        else
            completed_.push_back(std::move(callback));
    }

    /// For the engine: updates progress.
    void SetProgress(float p) { progress_ = p; }
    /// For the engine: marks it done and calls the completion callbacks.
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto callbacks = std::move(completed_);
        for (auto& c : callbacks) c();
    }

private:
    float progress_ = 0;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

} // namespace engine
