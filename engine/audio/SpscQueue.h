#pragma once
// A bounded lock-free queue for exactly one producer thread and one consumer thread. It carries
// commands from the main thread to the audio callback and released clips and captured frames
// back. Storage is allocated once, up front, so neither side ever allocates or locks.

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine::audio {

/// Single-producer single-consumer ring of trivially copyable items.
template <typename T>
class SpscQueue {
    static_assert(std::is_trivially_copyable_v<T>, "SpscQueue carries plain data only");

public:
    /// Makes room for at least `minCapacity` items (rounded up to a power of two).
    explicit SpscQueue(std::size_t minCapacity) {
        std::size_t capacity = 2;
        while (capacity < minCapacity) capacity *= 2;
        items_.resize(capacity);
        mask_ = capacity - 1;
    }

    SpscQueue(const SpscQueue&) = delete;
    SpscQueue& operator=(const SpscQueue&) = delete;

    /// Producer: appends one item; false when the queue is full.
    bool TryPush(const T& item) { return PushSome(&item, 1) == 1; }

    /// Consumer: takes the oldest item; false when the queue is empty.
    bool TryPop(T& out) { return PopSome(&out, 1) == 1; }

    /// Producer: appends up to `count` items, oldest first; returns how many fitted.
    std::size_t PushSome(const T* items, std::size_t count) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t head = head_.load(std::memory_order_acquire);
        const std::size_t space = items_.size() - (tail - head);
        const std::size_t n = count < space ? count : space;
        for (std::size_t i = 0; i < n; ++i) items_[(tail + i) & mask_] = items[i];
        tail_.store(tail + n, std::memory_order_release);
        return n;
    }

    /// Consumer: takes up to `max` items, oldest first; returns how many were taken.
    std::size_t PopSome(T* out, std::size_t max) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        const std::size_t tail = tail_.load(std::memory_order_acquire);
        const std::size_t available = tail - head;
        const std::size_t n = max < available ? max : available;
        for (std::size_t i = 0; i < n; ++i) out[i] = items_[(head + i) & mask_];
        head_.store(head + n, std::memory_order_release);
        return n;
    }

    /// Producer: how many items fit now.
    std::size_t FreeSpace() const {
        return items_.size() -
               (tail_.load(std::memory_order_relaxed) - head_.load(std::memory_order_acquire));
    }

    /// Consumer: how many items wait now.
    std::size_t Size() const {
        return tail_.load(std::memory_order_acquire) - head_.load(std::memory_order_relaxed);
    }

    /// Items the queue holds when full.
    std::size_t Capacity() const { return items_.size(); }

private:
    std::vector<T> items_;
    std::size_t mask_ = 0;
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

} // namespace engine::audio
