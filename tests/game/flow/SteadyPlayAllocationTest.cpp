// Allocations per frame in steady play: the middle of a song, headless, in automatic play.

#include "SongRunFixture.h"
#include "engine/debug/AllocationCounter.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

using engine::debug::AllocationCounter;
using flowtest::SongRunTest;

// Spawning notes, hits, the score line, tweens, effects and the HUD all reuse what they made
// before: a frame of steady play allocates nothing. A failure lists where each allocation came from.
TEST_F(SongRunTest, SteadyPlayFramesAllocateNothing) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "sanitizer build: the allocator is not hooked";
    game::SongRunOptions options;
    options.songId = "lantern-walk";
    options.difficulty = 2;
    options.autoplay = true;
    // Frames 20 s to 50 s of the run: the song has long started and is far from its end. Its hard
    // stage switches to another stage at 30 s (a stage loaded and built, not steady play): the
    // seconds around the switch are left out.
    constexpr int FIRST = 60 * 20, LAST = 60 * 50;
    constexpr int SWITCH_FROM = 60 * 30, SWITCH_TO = 60 * 34;
    std::vector<std::uint64_t> perFrame(LAST + 1, 0);
    int frame = 0;
    PlaySong(options, LAST, [&] {
        ++frame;
        if (frame == FIRST) AllocationCounter::StartRecording(4096);
        if (frame == SWITCH_FROM) AllocationCounter::StopRecording();
        if (frame == SWITCH_TO) AllocationCounter::ResumeRecording();
        perFrame[static_cast<std::size_t>(frame)] = engine::Engine::Instance().FrameAllocations();
    });
    AllocationCounter::StopRecording();
    ASSERT_EQ(frame, LAST) << "the song ended early";
    std::map<std::uint64_t, int> histogram;
    std::string frames;
    std::uint64_t total = 0;
    int measured = 0;
    for (int f = FIRST + 1; f <= LAST; ++f) {
        if (f > SWITCH_FROM && f <= SWITCH_TO) continue;
        const std::uint64_t n = perFrame[static_cast<std::size_t>(f)];
        ++histogram[n];
        ++measured;
        total += n;
        if (n != 0) frames += " " + std::to_string(f) + ":" + std::to_string(n);
    }
    std::string report;
    for (const auto& [allocations, count] : histogram)
        report += std::to_string(count) + " frames with " + std::to_string(allocations) + "; ";
    std::printf("allocations per frame over %d frames: mean %.2f (%s)\n", measured,
                static_cast<double>(total) / measured, report.c_str());
    EXPECT_EQ(total, 0u) << report << "\nframes that allocated (frame:count):" << frames << "\n"
                         << AllocationCounter::RecordedStacks();
}
