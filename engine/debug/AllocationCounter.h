#pragma once
// Counts heap allocations made through the global operator new, per thread, so that a frame's
// allocations can be measured (Engine::FrameAllocations) and held at zero in steady play. The
// hook replaces operator new and delete for the whole program; it forwards to malloc and free and
// only adds a thread-local increment. Sanitizer builds keep their own allocator and count nothing.
// Where a count is not the expected one, recording shows the call stack of each allocation.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::debug {

/// Allocation counts of the calling thread.
class AllocationCounter {
public:
    /// False where the hook is not installed (sanitizer builds): counts then stay 0.
    static bool Available();
    /// Allocations the calling thread has made through operator new so far.
    static std::uint64_t ThisThread();

    /// False where stacks cannot be recorded (no hook, or built with OSTREBAY_ALLOCATION_STACKS off).
    static bool StacksAvailable();
    /// Starts recording the call stack of the calling thread's allocations, the first `maxStacks`
    /// of them (later ones are only counted); drops what an earlier recording kept. Recording
    /// itself never allocates through operator new, so it does not disturb what it measures.
    static void StartRecording(std::size_t maxStacks = 64);
    /// Stops recording; what was recorded is kept for RecordedStacks.
    static void StopRecording();
    /// Goes on with a stopped recording, adding to what it holds.
    static void ResumeRecording();
    /// Allocations made while recording (all of them, also those past `maxStacks`).
    static std::uint64_t RecordedCount();
    /// The recorded stacks as text, one block per allocation with its size and one function a
    /// line (innermost first, the counter's own frames left out).
    static std::string RecordedStacks();
};

} // namespace engine::debug
