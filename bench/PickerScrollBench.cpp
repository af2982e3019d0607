// A picker of 500 characters in the real character select scene, headless: the hero collection is
// replaced by 500 items before the scene is built, the list is opened, then scrolled from its top
// to its end and back at 150 canvas units a frame; every frame is timed (mean and slowest frame
// as counters). Argument 1 draws every frame into the off-screen capture target with SDL's
// software renderer (1080x1920); 0 runs the frame without drawing. Goal: at most 2 ms a frame on
// average, no frame over 8 ms.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/Graphics.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/modes/SceneNames.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/scenes/GameScenes.h"
#include "game/selection/CharacterSelect.h"
#include "game/selection/SelectCharacterViewUI.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr int ITEMS = 500;
constexpr float STEP = 150.0f;

void BM_PickerOf500ScrolledEndToEnd(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ostrebay-bench-picker-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::store::DataFolder::SetRoot(dir);
    engine::store::PreferenceStore::OpenDefault(dir / "prefs.db");
    double total = 0, slowest = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Instance().Shutdown();
        engine::EngineConfig config;
        config.headless = true;
        engine::Engine::Instance().Init(config);
        engine::InstallStandardSystems();
        if (state.range(0) != 0) {
            engine::gfx::Graphics::Install();
            engine::gfx::Capture::SetContinuous(true);
        }
        game::RegisterGameScenes();
        auto* selection = game::SelectedCharacterResource::Instance();
        auto many = std::make_shared<game::CharacterResourceCollection>(*selection->heroes);
        const auto base = many->characterResources;
        many->characterResources.clear();
        for (int i = 0; i < ITEMS; ++i) {
            game::CharacterResource r = base[static_cast<std::size_t>(i) % base.size()];
            if (i >= static_cast<int>(base.size())) r.id += "-" + std::to_string(i);
            many->characterResources.push_back(r);
        }
        selection->heroes = many;
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_CHARACTER_SELECT);
        for (int f = 0; f < 10; ++f) engine::Engine::Instance().Step();
        auto* view = engine::FindObjectOfType<game::SelectCharacterViewUI>();
        game::CharacterSelect* list = view ? view->Shown() : nullptr;
        if (!list || static_cast<int>(list->cells.size()) != ITEMS) {
            state.SkipWithError("the hero picker did not list 500 items");
            break;
        }
        engine::ui::RecyclingList* rows = list->scroller.Get();
        state.ResumeTiming();
        const float end = rows->RowPosition(ITEMS - 1);
        for (int pass = 0; pass < 2; ++pass) {
            for (float at = 0; at <= end + STEP; at += STEP) {
                rows->SetScrollPosition(pass == 0 ? at : end - at);
                const auto t0 = std::chrono::steady_clock::now();
                engine::Engine::Instance().Step();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                total += ms;
                slowest = std::max(slowest, ms);
                ++frames;
            }
        }
        if (rows->lastVisibleRow() < 0) state.SkipWithError("no rows in view");
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mean_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["max_ms"] = slowest;
    engine::gfx::Capture::SetContinuous(false);
    engine::Engine::Instance().Shutdown();
    engine::store::PreferenceStore::CloseDefault();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PickerOf500ScrolledEndToEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
