/*
 * Routes the global operator new overloads through two helpers, which raise a thread-local
 * counter, hand the requested size to the stack recorder and then take memory from the C
 * allocator. Two build switches decide what exists: without the hook there are no replacement
 * operators, and without stack support the recorder is an empty function. A thread sees only its
 * own counter and recording, so no locks are taken around them. StartRecording must come first on
 * a thread; stopping, resuming or reading before it does nothing or yields empty results.
 */
#include "engine/debug/AllocationCounter.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define OSTREBAY_ALLOCATION_HOOK 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test is nested because a compiler without __has_feature could not parse the call
// inside a combined condition.
#define OSTREBAY_ALLOCATION_HOOK 0
#endif
#endif
#ifndef OSTREBAY_ALLOCATION_HOOK
#define OSTREBAY_ALLOCATION_HOOK 1
#endif

#ifndef OSTREBAY_ALLOCATION_STACKS
#define OSTREBAY_ALLOCATION_STACKS 0
#endif
#if !OSTREBAY_ALLOCATION_HOOK
#undef OSTREBAY_ALLOCATION_STACKS
// Stacks are captured from inside the replaced operator new, so without the hook nothing would
// ever feed a recording.
#define OSTREBAY_ALLOCATION_STACKS 0
#endif

#if OSTREBAY_ALLOCATION_STACKS
#include <backtrace.h>
#include <cxxabi.h>
#include <execinfo.h>
#endif

namespace {
// Constant-initialised, so reading it never allocates.
thread_local std::uint64_t tAllocations = 0;

#if OSTREBAY_ALLOCATION_STACKS
// This includes the hook's own frames, so fewer remain for the callers; the outermost ones beyond
// it are cut off.
constexpr int MAX_DEPTH = 24;

struct RecordedStack {
    std::size_t size;
    // Number of valid entries in frames; the rest are uninitialised malloc memory and must not be
    // read.
    int depth;
    void* frames[MAX_DEPTH];
};

// The thread's recording lives in malloc'd memory, so that keeping it never goes through the hook.
struct Recording {
    RecordedStack* stacks = nullptr;
    std::size_t capacity = 0;
    // Index of the next free slot, at most capacity. It never exceeds total, because RecordStack
    // raises total first.
    std::size_t kept = 0;
    std::uint64_t total = 0;
    bool active = false;
    bool inside = false; ///< backtrace() may allocate the first time: never record that
};

// Trivially destructible, so the hook may read it at any point of the thread's life.
thread_local Recording* tRecording = nullptr;

// Frees the thread's recording when the thread ends.
struct RecordingOwner {
    ~RecordingOwner() {
        if (!tRecording) return;
        std::free(tRecording->stacks);
        std::free(tRecording);
        // Allocations made later in the thread's shutdown then find no recording instead of freed
        // memory.
        tRecording = nullptr;
    }
};
thread_local RecordingOwner tRecordingOwner;

// Counts before checking for room: with capacity 2 and five allocations, total ends at 5 and kept
// at 2.
void RecordStack(std::size_t size) {
    Recording* r = tRecording;
    if (!r || !r->active || r->inside) return;
    ++r->total;
    if (r->kept >= r->capacity) return;
    // If backtrace() calls operator new, the nested RecordStack returns at its first check, which
    // prevents endless recursion. The thread's plain counter still rises for that allocation.
    r->inside = true;
    RecordedStack& stack = r->stacks[r->kept++];
    stack.size = size;
    stack.depth = backtrace(stack.frames, MAX_DEPTH);
    r->inside = false;
}

// Names come from the executable's symbol table, so a release build without debug information
// still shows them.
backtrace_state* SymbolState() {
    // Created once and reused for later lookups; the second argument, 1, lets several threads
    // share the state.
    static backtrace_state* state = backtrace_create_state(nullptr, 1, nullptr, nullptr);
    return state;
}

// The result stays "?" when no symbol is found or the lookup reports an error. The callback runs
// before backtrace_syminfo returns, so its pointer to the local string remains valid.
std::string FunctionName(void* pc) {
    std::string name = "?";
    backtrace_syminfo(
        SymbolState(), reinterpret_cast<std::uintptr_t>(pc),
        [](void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
            if (!symbol) return;
            auto& out = *static_cast<std::string*>(data);
            int status = 0;
            char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
            // Demangling returns null for a plain C name such as main, which is then used as it
            // stands. The demangled buffer comes from malloc, hence the free below.
            out = demangled ? demangled : symbol;
            std::free(demangled);
        },
        [](void*, const char*, int) {}, &name);
    return name;
}
#else
[[maybe_unused]] void RecordStack(std::size_t) {}
#endif
} // namespace

namespace engine::debug {

bool AllocationCounter::Available() {
    return OSTREBAY_ALLOCATION_HOOK != 0;
}

// The count only rises and is never reset, so measure a span by difference: 1000 before and 1012
// after means 12 allocations.
std::uint64_t AllocationCounter::ThisThread() {
    return tAllocations;
}

bool AllocationCounter::StacksAvailable() {
    return OSTREBAY_ALLOCATION_STACKS != 0;
}

#if OSTREBAY_ALLOCATION_STACKS
void AllocationCounter::StartRecording(std::size_t maxStacks) {
    (void)tRecordingOwner; // makes sure the thread frees its recording when it ends
    if (!tRecording) {
        tRecording = static_cast<Recording*>(std::malloc(sizeof(Recording)));
        if (!tRecording) return;
        new (tRecording) Recording{};
    }
    Recording& r = *tRecording;
    // Keeps the hook away from the buffer while it is being replaced.
    r.active = false;
    std::free(r.stacks);
    r.stacks = static_cast<RecordedStack*>(std::malloc(maxStacks * sizeof(RecordedStack)));
    // If the buffer cannot be had, capacity 0 makes RecordStack count without storing anything.
    r.capacity = r.stacks ? maxStacks : 0;
    r.kept = 0;
    r.total = 0;
    // The first backtrace() loads the unwinder, which may allocate: done here, not in the window.
    void* warm[2];
    r.inside = true;
    backtrace(warm, 2);
    r.inside = false;
    r.active = true;
}

void AllocationCounter::StopRecording() {
    if (tRecording) tRecording->active = false;
}

void AllocationCounter::ResumeRecording() {
    if (tRecording) tRecording->active = true;
}

std::uint64_t AllocationCounter::RecordedCount() {
    return tRecording ? tRecording->total : 0;
}

// Groups stacks by size and frames in order of first occurrence, comparing pairs, so the work
// grows with the square of the number kept.
std::string AllocationCounter::RecordedStacks() {
    if (!tRecording) return {};
    Recording& r = *tRecording;
    const bool wasActive = r.active;
    r.active = false; // the text below allocates
    // Allocations from the same place are listed once, with their number.
    std::string out;
    std::vector<bool> listed(r.kept, false);
    for (std::size_t i = 0; i < r.kept; ++i) {
        if (listed[i]) continue;
        const RecordedStack& stack = r.stacks[i];
        std::size_t same = 0;
        for (std::size_t j = i; j < r.kept; ++j) {
            const RecordedStack& other = r.stacks[j];
            // Size and depth are compared first, so memcmp reads only frames that are valid in
            // both stacks.
            if (listed[j] || other.size != stack.size || other.depth != stack.depth ||
                std::memcmp(other.frames, stack.frames,
                            sizeof(void*) * static_cast<std::size_t>(stack.depth)) != 0)
                continue;
            listed[j] = true;
            ++same;
        }
        out += std::to_string(same) + (same == 1 ? " allocation" : " allocations") + " of " +
               std::to_string(stack.size) + " bytes:\n";
        // The hook's own frames come first, up to the operator new that was called.
        int first = 0;
        // Looks for the last operator new, array forms included, among the first six frames. With
        // RecordStack, Allocate and operator new at 0, 1 and 2, first becomes 3 and the caller
        // heads the list. Without a match the whole stack is printed.
        for (int f = 0; f < stack.depth && f < 6; ++f)
            if (FunctionName(stack.frames[f]).rfind("operator new", 0) == 0) first = f + 1;
        for (int f = first; f < stack.depth; ++f) out += "    " + FunctionName(stack.frames[f]) + "\n";
    }
    if (r.total > r.kept)
        out += std::to_string(r.total - r.kept) + " more allocations were counted without a stack\n";
    r.active = wasActive;
    return out;
}
#else
void AllocationCounter::StartRecording(std::size_t) {}
void AllocationCounter::StopRecording() {}
void AllocationCounter::ResumeRecording() {}
std::uint64_t AllocationCounter::RecordedCount() {
    return 0;
}
std::string AllocationCounter::RecordedStacks() {
    return {};
}
#endif

} // namespace engine::debug

#if OSTREBAY_ALLOCATION_HOOK

namespace {

// Counts the request even if it later fails, and records the size before zero is adjusted.
void* Allocate(std::size_t size) {
    ++tAllocations;
    RecordStack(size);
    // operator new must return a non-null pointer even for zero bytes, while malloc(0) may return
    // null, which the loop would take for failure.
    if (size == 0) size = 1;
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        // Fetched again on each round, since a handler may free memory, install another handler or
        // remove itself. With none installed, the request fails with bad_alloc.
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

// Rounds the size up after recording the requested one: 40 bytes at alignment 32 gives 71 / 32 *
// 32 = 64, and zero bytes become one full alignment unit.
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    ++tAllocations;
    RecordStack(size);
    const std::size_t alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    size = size == 0 ? alignment : (size + alignment - 1) / alignment * alignment;
    for (;;) {
        if (void* p = std::aligned_alloc(alignment, size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Shares the throwing path, so the new handler still runs; catching everything keeps exceptions
// from crossing noexcept, which would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}

// The delete overloads all end in free, which accepts null and memory from both malloc and
// aligned_alloc, so size and alignment can be ignored. None of them lowers the counter, which
// tallies allocations made rather than blocks alive.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// The language calls the nothrow forms of delete when a constructor throws during a nothrow new
// expression.
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

#endif
