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
        handlers_.push_back({next_, std::move(fn)});
        return next_++;
    }
    /// Removes a handler.
    void Disconnect(SignalConnection id) {
        // Outside an Emit the entry goes at once: a signal that rarely fires (a language change)
        // must not keep one dead entry for every listener that ever came and went.
        if (emitting_ == 0) {
            std::erase_if(handlers_, [id](auto& h) { return h.first == id; });
            return;
        }
        for (auto& h : handlers_)
            if (h.first == id) h.second = nullptr;
    }
    /// Calls every handler in connection order.
    void Emit(Args... args) {
        auto snapshot = handlers_;
        ++emitting_;
        for (auto& h : snapshot)
            if (h.second && StillConnected(h.first)) h.second(args...);
        if (--emitting_ == 0) std::erase_if(handlers_, [](auto& h) { return !h.second; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

private:
    bool StillConnected(SignalConnection id) const {
        for (auto& h : handlers_)
            if (h.first == id) return h.second != nullptr;
        return false;
    }
    std::vector<std::pair<SignalConnection, std::function<void(Args...)>>> handlers_;
    SignalConnection next_ = 1;
    int emitting_ = 0; ///< depth of Emit calls under way
};

} // namespace engine
