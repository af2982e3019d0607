#include "engine/tween/TweenPool.h"

#include <array>
#include <new>
#include <vector>

namespace engine::tween {
namespace {

// Blocks come in steps of 64 bytes up to 1 KiB (a sequence with its children list is the largest
// core); anything larger or more aligned goes to the heap as usual.
constexpr std::size_t STEP = 64;
constexpr std::size_t CLASSES = 16;
constexpr std::size_t BLOCKS_PER_CHUNK = 32;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, CLASSES> free{};
    // Chunks are kept (and so reachable) for the whole run; their blocks are reused, never returned.
    std::vector<void*> chunks;
};

Pool& ThePool() {
    // Never destroyed: cores may still be released while static objects are torn down at exit.
    static Pool* pool = new Pool();
    return *pool;
}

bool Pooled(std::size_t bytes, std::size_t align) {
    return bytes > 0 && bytes <= STEP * CLASSES && align <= alignof(std::max_align_t);
}

std::size_t ClassOf(std::size_t bytes) {
    return (bytes + STEP - 1) / STEP - 1;
}

} // namespace

void* AllocateTweenBlock(std::size_t bytes, std::size_t align) {
    if (!Pooled(bytes, align)) return ::operator new(bytes, std::align_val_t(align));
    Pool& pool = ThePool();
    const std::size_t c = ClassOf(bytes);
    if (pool.free[c] == nullptr) {
        const std::size_t size = (c + 1) * STEP;
        auto* chunk = static_cast<unsigned char*>(::operator new(size* BLOCKS_PER_CHUNK));
        pool.chunks.push_back(chunk);
        for (std::size_t i = BLOCKS_PER_CHUNK; i-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + i * size);
            block->next = pool.free[c];
            pool.free[c] = block;
        }
    }
    FreeBlock* block = pool.free[c];
    pool.free[c] = block->next;
    return block;
}

void FreeTweenBlock(void* block, std::size_t bytes, std::size_t align) noexcept {
    if (block == nullptr) return;
    if (!Pooled(bytes, align)) {
        ::operator delete(block, std::align_val_t(align));
        return;
    }
    Pool& pool = ThePool();
    const std::size_t c = ClassOf(bytes);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.free[c];
    pool.free[c] = freed;
}

} // namespace engine::tween
