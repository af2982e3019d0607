#include "engine/debug/AllocationCounter.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::debug::AllocationCounter;

// Kept out of the optimiser's reach, so that the allocations really happen.
std::vector<std::unique_ptr<int[]>> sink;

TEST(AllocationCounterTest, CountsTheCallingThreadsAllocationsOnly) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "sanitizer build: the allocator is not hooked";
    sink.reserve(8);
    const std::uint64_t before = AllocationCounter::ThisThread();
    sink.push_back(std::make_unique<int[]>(16));
    sink.push_back(std::make_unique<int[]>(32));
    EXPECT_EQ(AllocationCounter::ThisThread() - before, 2u);

    // Another thread's allocations stay its own.
    std::uint64_t other = 0;
    const std::uint64_t beforeThread = AllocationCounter::ThisThread();
    std::thread worker([&other] {
        const std::uint64_t start = AllocationCounter::ThisThread();
        auto kept = std::make_unique<std::vector<int>>(100);
        other = AllocationCounter::ThisThread() - start;
        sink.emplace_back(std::make_unique<int[]>(kept->size()));
    });
    const std::uint64_t afterStart = AllocationCounter::ThisThread();
    worker.join();
    EXPECT_EQ(other, 2u);
    // Starting the thread may allocate here; the worker's allocations never count here.
    EXPECT_EQ(AllocationCounter::ThisThread(), afterStart);
    EXPECT_GE(afterStart, beforeThread);
    sink.clear();
}

} // namespace
