#pragma once
// A small multicast callback list (events such as scene loaded). Handlers added or removed while
// it fires take effect from the next Emit.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Identifies a connection, to remove it.
using SignalConnection = std::uint64_t;

template <class... Args>
class Signal {
public:
    /// Adds a handler; returns its connection.
    SignalConnection Connect(std::function<void(Args...)> fn) {
        // While it fires, the list being walked must not move: a new handler waits beside it.
        (emitting_ > 0 ? pending_ : handlers_).push_back({next_, std::move(fn), true});
        return next_++;
    }
    /// Removes a handler.
    void Disconnect(SignalConnection id) {
        std::erase_if(pending_, [id](const Slot& h) { return h.id == id; });
        // Outside an Emit the entry goes at once: a signal that rarely fires (a language change)
        // must not keep one dead entry for every listener that ever came and went. Inside one it
        // is only marked, as the handler may be the one running.
        if (emitting_ == 0) {
            std::erase_if(handlers_, [id](const Slot& h) { return h.id == id; });
            return;
        }
        for (Slot& h : handlers_)
            if (h.id == id) h.live = false;
    }
    /// Calls every handler in connection order. Walks the list in place (no copy), so a signal
    /// fired every frame allocates nothing.
    void Emit(Args... args) {
        ++emitting_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (handlers_[i].live && handlers_[i].fn) handlers_[i].fn(args...);
        if (--emitting_ == 0) Settle();
    }
    void Clear() {
        pending_.clear();
        if (emitting_ == 0) {
            handlers_.clear();
            return;
        }
        for (Slot& h : handlers_) h.live = false;
    }
    std::size_t Count() const {
        std::size_t live = pending_.size();
        for (const Slot& h : handlers_) live += h.live ? 1 : 0;
        return live;
    }

private:
    struct Slot {
        SignalConnection id;
        std::function<void(Args...)> fn;
        bool live;
    };
    // After the outermost Emit: the marked handlers go and the ones added meanwhile join.
    void Settle() {
        std::erase_if(handlers_, [](const Slot& h) { return !h.live; });
        if (pending_.empty()) return;
        for (Slot& h : pending_) handlers_.push_back(std::move(h));
        pending_.clear();
    }
    std::vector<Slot> handlers_;
    std::vector<Slot> pending_; ///< connected during an Emit
    SignalConnection next_ = 1;
    int emitting_ = 0; ///< depth of Emit calls under way
};

} // namespace engine
