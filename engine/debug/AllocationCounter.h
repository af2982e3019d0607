#pragma once
// Counts heap allocations made through the global operator new, per thread, so that a frame's
// allocations can be measured (Engine::FrameAllocations) and held at zero in steady play. The
// hook replaces operator new and delete for the whole program; it forwards to malloc and free and
// only adds a thread-local increment. Sanitizer builds keep their own allocator and count nothing.

#include <cstdint>

namespace engine::debug {

/// Allocation counts of the calling thread.
class AllocationCounter {
public:
    /// False where the hook is not installed (sanitizer builds): counts then stay 0.
    static bool Available();
    /// Allocations the calling thread has made through operator new so far.
    static std::uint64_t ThisThread();
};

} // namespace engine::debug
