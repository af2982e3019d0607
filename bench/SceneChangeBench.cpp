// A scene change from the home screen to the game scene, headless: the real home scene starts a
// packaged song through the scene controller (loading screen, song hand-over, game scene load),
// and the time is taken from the request to the first frame the song plays in.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/GameController.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/HomeController.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

void BM_HomeToPlayingGameScene(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ostrebay-bench-scene-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::store::DataFolder::SetRoot(dir);
    engine::store::PreferenceStore::OpenDefault(dir / "prefs.db");
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Instance().Shutdown();
        engine::EngineConfig config;
        config.seed = 7;
        engine::Engine::Instance().Init(config);
        engine::InstallStandardSystems();
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
        for (int f = 0; f < 5; ++f) engine::Engine::Instance().Step();
        auto* home = engine::FindObjectOfType<game::HomeController>();
        if (!home) {
            state.SkipWithError("no home scene");
            break;
        }
        state.ResumeTiming();
        home->PlaySong("tutorial");
        bool playing = false;
        for (int f = 0; f < 60 * 20 && !playing; ++f, ++frames) {
            engine::Engine::Instance().Step();
            game::GameController* gc = game::GameController::THIS.Get();
            playing = gc && gc->isPlaying();
        }
        if (!playing) {
            state.SkipWithError("the song did not start playing");
            break;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    engine::Engine::Instance().Shutdown();
    engine::store::PreferenceStore::CloseDefault();
    game::GameConfig::ResetToDefaults();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeToPlayingGameScene)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
