// Per-frame cost of a stage's event timeline: what one frame of a two-minute song pays to find
// the entries that come due, with 2,000 entries (seconds, steps and beats mixed, over three tempo
// stretches) against a song without events. Each iteration plays the whole song at 60 frames per
// second on a fresh copy of the entries; the reported time is per frame (items per second).

#include "game/gameplay/events/ChartEventTimeline.h"
#include "game/gameplay/events/TempoClock.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float SONG_SECONDS = 120.0f;
constexpr int FRAMES = static_cast<int>(SONG_SECONDS * 60);

game::ChartEventTimeline Timeline(int entries) {
    game::ChartEventTimeline t;
    for (int i = 0; i < entries; ++i) {
        const float at = SONG_SECONDS * static_cast<float>(i) / static_cast<float>(entries);
        const std::string tag = "Add Camera Zoom-0.015-0.03";
        switch (i % 3) {
        case 0:
            t.entries.emplace_back(-1, tag, "", "", "", "", at, true);
            break;
        case 1:
            t.entries.emplace_back(-1, tag, "", "", "", "", -1.0f, true, static_cast<int>(at * 8), -1);
            break;
        default:
            t.entries.emplace_back(-1, tag, "", "", "", "", -1.0f, true, -1, static_cast<int>(at * 2));
            break;
        }
    }
    t.Index();
    return t;
}

void BM_ChartEventTimelineFrame(benchmark::State& state) {
    const game::ChartEventTimeline original = Timeline(static_cast<int>(state.range(0)));
    const std::vector<game::BPMInfo> tempo{game::BPMInfo{0, 40, 120, 150},
                                           game::BPMInfo{40, 80, 150, 120, 320, 80}};
    std::size_t fired = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::ChartEventTimeline t = original;
        state.ResumeTiming();
        for (int f = 0; f < FRAMES; ++f) {
            const float now = static_cast<float>(f) / 60.0f;
            const int bpm = now < 40 ? 120 : now < 80 ? 150 : 120;
            fired +=
                t.TakeDue(now, game::StepAtTime(tempo, now, bpm), game::BeatAtTime(tempo, now, bpm)).size();
        }
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * FRAMES);
}
BENCHMARK(BM_ChartEventTimelineFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
