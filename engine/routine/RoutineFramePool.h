#pragma once
// Memory for routine frames. A routine's frame is a heap block the size of its locals; notes,
// effects and screens start routines all through play, so frames are kept for reuse instead of
// going back to the heap: each thread holds free lists by size (64-byte steps up to 16 KiB), fills
// them as routines end and draws from them as routines start. Bigger frames come from the heap.
// The lists are the calling thread's own (no locks); they return their blocks to the heap when
// the thread ends.

#include <cstddef>

namespace engine {

/// Per-thread free lists of routine frames.
class RoutineFramePool {
public:
    /// A frame of `size` bytes: a kept block of its size class, or a new one.
    static void* Allocate(std::size_t size);
    /// Keeps a frame made by Allocate with the same `size` for the next routine of its class.
    static void Free(void* frame, std::size_t size) noexcept;
    /// Frames the calling thread keeps for reuse.
    static std::size_t KeptFrames();
    /// Returns the calling thread's kept frames to the heap.
    static void Release() noexcept;
};

} // namespace engine
