#include "engine/debug/AllocationCounter.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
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

TEST(AllocationCounterTest, RecordsWhereTheAllocationsCameFromWhileAsked) {
    if (!AllocationCounter::StacksAvailable()) GTEST_SKIP() << "built without allocation stacks";
    sink.reserve(8);
    AllocationCounter::StartRecording(2);
    for (int i = 0; i < 3; ++i) sink.push_back(std::make_unique<int[]>(16));
    AllocationCounter::StopRecording();
    sink.push_back(std::make_unique<int[]>(16)); // not recorded
    EXPECT_EQ(AllocationCounter::RecordedCount(), 3u);
    const std::string stacks = AllocationCounter::RecordedStacks();
    // One place, listed once with its number; the one past the kept stacks is only counted.
    EXPECT_NE(stacks.find("2 allocations of 64 bytes:"), std::string::npos) << stacks;
    EXPECT_NE(stacks.find("RecordsWhereTheAllocationsCameFromWhileAsked"), std::string::npos) << stacks;
    EXPECT_EQ(stacks.find("operator new"), std::string::npos) << "the hook's own frames are left out\n"
                                                              << stacks;
    EXPECT_NE(stacks.find("1 more allocations were counted without a stack"), std::string::npos) << stacks;
    sink.clear();
}

} // namespace
