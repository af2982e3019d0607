#include "engine/routine/RoutineFramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define OSTREBAY_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define OSTREBAY_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define OSTREBAY_POISON(p, n) ((void)(p), (void)(n))
#define OSTREBAY_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

constexpr std::size_t STEP = 64;
constexpr std::size_t CLASSES = 256; // up to 16 KiB

struct FreeFrame {
    FreeFrame* next;
};

// Index of the size class, or CLASSES for a frame too big to keep.
std::size_t ClassOf(std::size_t size) {
    const std::size_t index = size == 0 ? 0 : (size - 1) / STEP;
    return index < CLASSES ? index : CLASSES;
}

constexpr std::size_t BlockSize(std::size_t index) {
    return (index + 1) * STEP;
}

// Trivially destructible, so that a frame freed after the thread's lists are gone (a routine kept
// by a static that ends after them) can still tell and go straight back to the heap.
thread_local bool tListsGone = false;

struct FreeLists {
    FreeFrame* heads[CLASSES] = {};
    std::size_t kept = 0;

    void ReleaseAll() noexcept {
        for (std::size_t i = 0; i < CLASSES; ++i) {
            while (FreeFrame* frame = heads[i]) {
                OSTREBAY_UNPOISON(frame, BlockSize(i));
                heads[i] = frame->next;
                ::operator delete(frame);
            }
        }
        kept = 0;
    }
    ~FreeLists() {
        ReleaseAll();
        tListsGone = true;
    }
};
thread_local FreeLists tLists;

} // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t index = ClassOf(size);
    if (index == CLASSES) return ::operator new(size);
    if (!tListsGone) {
        FreeLists& lists = tLists;
        if (FreeFrame* frame = lists.heads[index]) {
            OSTREBAY_UNPOISON(frame, BlockSize(index));
            lists.heads[index] = frame->next;
            --lists.kept;
            return frame;
        }
    }
    return ::operator new(BlockSize(index));
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t index = ClassOf(size);
    if (index == CLASSES) {
        ::operator delete(frame);
        return;
    }
    if (tListsGone) {
        ::operator delete(frame);
        return;
    }
    FreeLists& lists = tLists;
    auto* kept = static_cast<FreeFrame*>(frame);
    kept->next = lists.heads[index];
    lists.heads[index] = kept;
    ++lists.kept;
    // A kept frame is not a routine's any more: the sanitizer reports a use of it as one after free.
    OSTREBAY_POISON(frame, BlockSize(index));
}

std::size_t RoutineFramePool::KeptFrames() {
    return tListsGone ? 0 : tLists.kept;
}

void RoutineFramePool::Release() noexcept {
    if (!tListsGone) tLists.ReleaseAll();
}

} // namespace engine
