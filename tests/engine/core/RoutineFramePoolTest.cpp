/*
 * Tests the store of coroutine frames that ended routines leave behind for later ones. The first
 * test drives it through real routines on a host component, while the others call Allocate and
 * Free with explicit sizes. KeptFrames is the common measure: it falls when a kept block is handed
 * out and rises when one is given back. The counts expected are absolute, so the fixture empties
 * the store around each test.
 */
#include "engine/routine/RoutineFramePool.h"

#include "engine/debug/AllocationCounter.h"
#include "support/EngineFixture.h"

#include <thread>

using namespace engine;

namespace {
class Host : public Component {};

Routine OneFrame(int* resumed) {
    co_await NextFrame{};
    ++*resumed;
}

class RoutineFramePoolTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RoutineFramePool::Release();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Comes after the base teardown, so that frames given back while the engine shuts down are
        // released too.
        RoutineFramePool::Release();
    }
};
} // namespace

TEST_F(RoutineFramePoolTest, AnEndedRoutinesFrameCarriesTheNextOne) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int resumed = 0;
    host->StartCoroutine(OneFrame(&resumed));
    Frames(1);
    ASSERT_EQ(resumed, 1);
    EXPECT_EQ(RoutineFramePool::KeptFrames(), 1u) << "the ended routine's frame is kept";

    // Counting starts after one full run, so what only a first start allocates is left out.
    const std::uint64_t before = debug::AllocationCounter::ThisThread();
    for (int i = 0; i < 5; ++i) {
        host->StartCoroutine(OneFrame(&resumed));
        EXPECT_EQ(RoutineFramePool::KeptFrames(), 0u) << "the new routine took the kept frame";
        Frames(1);
    }
    EXPECT_EQ(resumed, 6);
    EXPECT_EQ(RoutineFramePool::KeptFrames(), 1u);
    if (debug::AllocationCounter::Available()) {
        EXPECT_EQ(debug::AllocationCounter::ThisThread() - before, 0u)
            << "starting a routine again allocates nothing";
    }
}

TEST_F(RoutineFramePoolTest, FramesAreKeptBySizeClass) {
    // 64-byte classes: 100 and 120 bytes share one, 200 bytes has its own, 20,000 bytes is not kept.
    void* small = RoutineFramePool::Allocate(100);
    RoutineFramePool::Free(small, 100);
    // 100 and 120 both round up to 128, whereas 200 rounds up to 256.
    void* sameClass = RoutineFramePool::Allocate(120);
    EXPECT_EQ(sameClass, small);
    void* otherClass = RoutineFramePool::Allocate(200);
    EXPECT_NE(otherClass, small);
    void* big = RoutineFramePool::Allocate(20000);
    RoutineFramePool::Free(big, 20000);
    // The two smaller blocks are still in use here and the big one is past the kept sizes, so
    // nothing is kept.
    EXPECT_EQ(RoutineFramePool::KeptFrames(), 0u);
    RoutineFramePool::Free(sameClass, 120);
    RoutineFramePool::Free(otherClass, 200);
    EXPECT_EQ(RoutineFramePool::KeptFrames(), 2u);
    // Each kept block holds its whole class: a routine of the class's largest size fits in it.
    void* largest = RoutineFramePool::Allocate(128);
    EXPECT_EQ(largest, small);
    static_cast<char*>(largest)[127] = 1;
    RoutineFramePool::Free(largest, 128);
}

TEST_F(RoutineFramePoolTest, EachThreadKeepsItsOwnFramesAndReturnsThemWhenItEnds) {
    void* mine = RoutineFramePool::Allocate(64);
    RoutineFramePool::Free(mine, 64);
    std::size_t keptThere = 0;
    void* taken = nullptr;
    int resumed = 0;
    std::thread worker([&] {
        taken = RoutineFramePool::Allocate(64);
        Routine r = OneFrame(&resumed);
        r.Reset();
        // This block was held while the routine had its frame, so the two are separate blocks and
        // both count below.
        RoutineFramePool::Free(taken, 64);
        keptThere = RoutineFramePool::KeptFrames();
    });
    worker.join();
    // The first block is still kept by this thread, so the heap cannot have handed out its address
    // again.
    EXPECT_NE(taken, mine) << "another thread does not draw from this thread's frames";
    EXPECT_EQ(keptThere, 2u);
    // The worker's frames went back to the heap when it ended (the leak check at exit sees to it).
    EXPECT_EQ(RoutineFramePool::KeptFrames(), 1u);
}
