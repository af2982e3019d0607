// Allocations per frame in steady play: the middle of a song, headless, in automatic play.

#include "SongRunFixture.h"
#include "engine/debug/AllocationCounter.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

using flowtest::SongRunTest;

// The frames where nothing is hit or spawned allocate nothing, and tweens, fades, after-images, a
// note's singers, combo digits, beat ticks and pooled effects' delayed returns no longer allocate on
// hits. A spawned note's routine frame and the score line handed to its label still do; until those
// go, the bound below keeps what has been won.
TEST_F(SongRunTest, SteadyPlayFramesMostlyAllocateNothing) {
    if (!engine::debug::AllocationCounter::Available())
        GTEST_SKIP() << "sanitizer build: the allocator is not hooked";
    game::SongRunOptions options;
    options.songId = "lantern-walk";
    options.difficulty = 2;
    options.autoplay = true;
    // Frames 20 s to 50 s of the run: the song has long started and is far from its end.
    std::vector<std::uint64_t> perFrame;
    int frame = 0;
    PlaySong(options, 60 * 50, [&] {
        if (++frame > 60 * 20) perFrame.push_back(engine::Engine::Instance().FrameAllocations());
    });
    ASSERT_FALSE(perFrame.empty());
    std::map<std::uint64_t, int> histogram;
    for (std::uint64_t n : perFrame) ++histogram[n];
    std::string report;
    for (const auto& [allocations, frames] : histogram)
        report += std::to_string(frames) + " frames with " + std::to_string(allocations) + "; ";
    const std::uint64_t total = std::accumulate(perFrame.begin(), perFrame.end(), std::uint64_t{0});
    std::printf("allocations per frame over %zu frames: mean %.2f, max %llu (%s)\n", perFrame.size(),
                static_cast<double>(total) / static_cast<double>(perFrame.size()),
                static_cast<unsigned long long>(*std::max_element(perFrame.begin(), perFrame.end())),
                report.c_str());
    const auto quiet = std::count(perFrame.begin(), perFrame.end(), std::uint64_t{0});
    EXPECT_GE(static_cast<std::size_t>(quiet) * 100, perFrame.size() * 90) << report;
    EXPECT_LE(total * 2, perFrame.size()) << report;
}
