#pragma once
// Memory for tween cores, recycled. A tween lives a fraction of a second and a busy frame makes
// several, so cores (with their shared count) come from free lists of a few block sizes instead of
// the heap: once a run has made as many tweens at a time as it ever will, making one allocates
// nothing. Main thread only, as every tween is.
//
//     std::shared_ptr<ValueTween<float>> core = MakeTweenCore<ValueTween<float>>(get, set, end, duration);

#include <cstddef>
#include <memory>
#include <utility>

namespace engine::tween {

/// A block of at least `bytes` aligned to `align`; from a free list when one of that size is free.
void* AllocateTweenBlock(std::size_t bytes, std::size_t align);
/// Gives a block back to its free list (the same bytes and align it was asked with).
void FreeTweenBlock(void* block, std::size_t bytes, std::size_t align) noexcept;

/// Allocator over the tween blocks, for std::allocate_shared.
template <class T>
struct TweenAllocator {
    using value_type = T;
    TweenAllocator() = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateTweenBlock(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeTweenBlock(p, n * sizeof(T), alignof(T)); }
    template <class U>
    bool operator==(const TweenAllocator<U>&) const noexcept {
        return true;
    }
};

/// A core and its shared count in one recycled block.
template <class T, class... Args>
std::shared_ptr<T> MakeTweenCore(Args&&... args) {
    return std::allocate_shared<T>(TweenAllocator<T>{}, std::forward<Args>(args)...);
}

} // namespace engine::tween
