// Heap allocations per frame in steady play, the way the game runs: home, then a song started the
// way the command line starts one, in automatic play, with rendering installed. Headless nothing
// is drawn; in a window (windowed:1, needs a display: bench/allocations_run.sh starts Xvfb) every
// frame is drawn and the loop waits out the frame budget as the game's does. Measured over the
// song's steady stretches: 20 s to 29 s and 34 s to 40 s of the run (its stage switch at 30 s
// loads a stage, which is not steady play). Where a frame allocates, the stacks go to stderr.

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/debug/AllocationCounter.h"
#include "engine/gfx/EventPump.h"
#include "engine/gfx/Graphics.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/CommandLineSession.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using engine::debug::AllocationCounter;

bool Measured(double seconds) {
    return (seconds >= 20 && seconds < 29) || (seconds >= 34 && seconds < 40);
}

void BM_SteadyPlayAllocations(benchmark::State& state) {
    const bool windowed = state.range(0) != 0;
    if (!AllocationCounter::Available()) {
        state.SkipWithError("sanitizer build: the allocator is not hooked");
        return;
    }
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (bench/allocations_run.sh starts one)");
        return;
    }
    const auto dir =
        std::filesystem::temp_directory_path() / ("ostrebay-bench-alloc-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    if (!engine::store::DataFolder::SetRoot(dir) ||
        !engine::store::PreferenceStore::OpenDefault(dir / "prefs.db")) {
        state.SkipWithError("no data folder");
        return;
    }
    std::uint64_t total = 0, worst = 0, frames = 0;
    for (auto _ : state) {
        auto& eng = engine::Engine::Instance();
        eng.Shutdown();
        engine::EngineConfig config;
        config.headless = !windowed;
        config.seed = 7;
        eng.Init(config);
        engine::InstallStandardSystems();
        engine::gfx::Graphics::Install();
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
        game::SongRunOptions options;
        options.songId = "lantern-walk";
        options.difficulty = 2;
        options.autoplay = true;
        if (!game::StartSongSession(options)) {
            state.SkipWithError("the song did not start");
            break;
        }
        bool started = false, recording = false;
        while (engine::Time::time() < 40 && !eng.stopRequested()) {
            const bool measured = Measured(engine::Time::time());
            // The stage switch between the stretches allocates by design: its stacks would bury
            // the few that matter.
            if (measured && !started)
                AllocationCounter::StartRecording(4096);
            else if (measured && !recording)
                AllocationCounter::ResumeRecording();
            else if (!measured && recording)
                AllocationCounter::StopRecording();
            started = started || measured;
            recording = measured;
            const auto start = std::chrono::steady_clock::now();
            const std::uint64_t before = AllocationCounter::ThisThread();
            eng.Step();
            if (windowed)
                engine::gfx::EventPump::WaitUntil(
                    start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(eng.FrameBudgetSeconds())));
            const std::uint64_t made = AllocationCounter::ThisThread() - before;
            if (!measured) continue;
            total += made;
            worst = std::max(worst, made);
            ++frames;
        }
        AllocationCounter::StopRecording();
        if (total > 0) std::fprintf(stderr, "%s", AllocationCounter::RecordedStacks().c_str());
        eng.Shutdown();
    }
    engine::store::PreferenceStore::CloseDefault();
    game::GameConfig::ResetToDefaults();
    std::filesystem::remove_all(dir);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(total) / static_cast<double>(frames) : 0;
    state.counters["most_in_a_frame"] = static_cast<double>(worst);
}
BENCHMARK(BM_SteadyPlayAllocations)
    ->ArgName("windowed")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
