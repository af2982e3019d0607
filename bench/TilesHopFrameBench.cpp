// A tile-hop frame beside a falling-note frame of the same song, headless, in automatic play: the
// same road as the command line (home, the song started for the mode), measured over the song's
// steady stretch from 12 s to 40 s of the run. Counters: milliseconds per frame and heap allocations
// per frame (the latter only where the allocator is hooked, not in a sanitizer build); with
// OSTREBAY_BENCH_STACKS set, the stacks of the measured allocations go to stderr.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/debug/AllocationCounter.h"
#include "engine/gfx/Graphics.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/HomeController.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using engine::debug::AllocationCounter;

void BM_ModeFrame(benchmark::State& state) {
    const auto mode = state.range(0) != 0 ? game::GameMode::TilesHopFreePlay : game::GameMode::FreePlay;
    const auto dir =
        std::filesystem::temp_directory_path() / ("ostrebay-bench-mode-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    if (!engine::store::DataFolder::SetRoot(dir) ||
        !engine::store::PreferenceStore::OpenDefault(dir / "prefs.db")) {
        state.SkipWithError("no data folder");
        return;
    }
    double seconds = 0;
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        auto& eng = engine::Engine::Instance();
        eng.Shutdown();
        engine::EngineConfig config;
        config.headless = true;
        config.seed = 7;
        eng.Init(config);
        engine::InstallStandardSystems();
        engine::gfx::Graphics::Install();
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
        game::GameConfig::IS_AUTO_PLAY = true;
        for (int i = 0; i < 30; ++i) eng.Step();
        auto* home = engine::FindObjectOfType<game::HomeController>();
        if (!home) {
            state.SkipWithError("no home screen");
            break;
        }
        home->PlaySong("paper-kites", mode);
        bool recording = false;
        while (engine::Time::time() < 40 && !eng.stopRequested()) {
            const bool measured = engine::Time::time() >= 12;
            if (measured && !recording && std::getenv("OSTREBAY_BENCH_STACKS"))
                AllocationCounter::StartRecording(4096);
            recording = recording || measured;
            const std::uint64_t before = AllocationCounter::ThisThread();
            const auto start = std::chrono::steady_clock::now();
            eng.Step();
            const auto took = std::chrono::steady_clock::now() - start;
            if (!measured) continue;
            seconds += std::chrono::duration<double>(took).count();
            allocations += AllocationCounter::ThisThread() - before;
            ++frames;
        }
        AllocationCounter::StopRecording();
        if (recording && std::getenv("OSTREBAY_BENCH_STACKS"))
            std::fprintf(stderr, "%s", AllocationCounter::RecordedStacks().c_str());
        eng.Shutdown();
    }
    engine::store::PreferenceStore::CloseDefault();
    game::GameConfig::ResetToDefaults();
    std::filesystem::remove_all(dir);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["ms_per_frame"] = frames ? seconds * 1000.0 / static_cast<double>(frames) : 0;
    if (AllocationCounter::Available())
        state.counters["allocations_per_frame"] =
            frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_ModeFrame)->ArgName("tilehop")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
