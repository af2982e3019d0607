#pragma once
// The callback list of a widget: a button's click, a slider's or toggle's value change. Listeners
// run in the order they were added. One added while the event runs waits for the next Invoke; one
// removed while it runs is not called any more. Invoke touches nothing of the event after a
// listener returns, so a listener may destroy the widget that raised it.
//
// A copy of a widget (Instantiate) gets copies of the listeners; Refs captured by value in them
// are redirected to the copied tree like every other Ref inside it.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

/// Names one listener of a UiEvent, to remove it.
using ListenerId = std::uint64_t;

/// A list of listeners called with the same arguments.
template <class... Args>
class UiEvent {
public:
    UiEvent() = default;
    /// Copies the listeners (each copy is a listener of its own).
    UiEvent(const UiEvent& other) : next_(other.next_) {
        for (const auto& e : other.entries_)
            if (!e->removed) entries_.push_back(std::make_shared<Entry>(Entry{e->id, e->fn, false}));
    }
    /// Replaces the listeners with copies of the other's.
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            UiEvent copy(other);
            RemoveAllListeners();
            entries_ = std::move(copy.entries_);
            next_ = copy.next_;
        }
        return *this;
    }

    /// Adds a listener; returns its id. An empty function is refused (id 0).
    ListenerId AddListener(std::function<void(Args...)> listener) {
        if (!listener) return 0;
        entries_.push_back(std::make_shared<Entry>(Entry{next_, std::move(listener), false}));
        return next_++;
    }
    /// Removes one listener (nothing when unknown).
    void RemoveListener(ListenerId id) {
        std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    /// Removes every listener.
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    /// Calls every listener in order.
    void Invoke(Args... args) {
        auto snapshot = entries_; // listeners may add, remove or destroy
        for (auto& e : snapshot)
            if (!e->removed) e->fn(args...);
    }
    /// Number of listeners.
    std::size_t listenerCount() const { return entries_.size(); }

private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> fn;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId next_ = 1;
};

} // namespace engine::ui
