// The free-play list with a catalogue of 5,000 songs, headless in the real mode-select scene:
// building the all-songs rows, a one-letter search typed into the search box, and the cost of a
// frame while the list scrolls.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StandardSystems.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/selection/songs/ListSongController.h"
#include "game/songs/LevelController.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int SONGS = 5000;

// A headless run in the mode-select scene with free play open on a 5,000-song catalogue.
class FreePlayRun {
public:
    // The order matters: the data folder and preferences are set before the engine starts, the
    // scene gets three frames before its controller is used, and the catalogue is handed over
    // before free play opens. The list is looked up last and may stay null, so callers check it.
    FreePlayRun() {
        // The process id keeps benchmarks running at the same time out of each other's folder; the
        // removal below clears leftovers from an earlier process with the same id.
        dir_ = std::filesystem::temp_directory_path() /
               ("ostrebay-bench-freeplay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        engine::store::DataFolder::SetRoot(dir_);
        engine::store::PreferenceStore::OpenDefault(dir_ / "prefs.db");
        engine::Engine::Instance().Shutdown();
        engine::EngineConfig config;
        config.seed = 7;
        engine::Engine::Instance().Init(config);
        engine::InstallStandardSystems();
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_MODE_SELECT());
        Frames(3);
        const char* words[] = {"river", "lantern", "kite", "night", "storm", "ember", "echo", "moon"};
        auto catalogue = std::make_shared<game::SongData>();
        // Song 75 becomes "night lantern 75" by "Singer lantern" (75 % 8 = 3, 75 / 8 % 8 = 1, 75 /
        // 64 = 1) in week 1. The word pairs repeat every 64 songs, and the number at the end keeps
        // each title unique.
        for (int i = 0; i < SONGS; ++i) {
            const std::string id = "song-" + std::to_string(i);
            game::Song song(id, "",
                            std::string(words[i % 8]) + " " + words[(i / 8) % 8] + " " + std::to_string(i),
                            std::string("Singer ") + words[(i / 64) % 8], false, false, true, true);
            song.week = i / 50;
            song.weekId = "week" + std::to_string(i / 50);
            catalogue->listSong.push_back(song);
        }
        game::LevelController::Instance()->PrepareListSong(catalogue);
        game::ModeSelectController::ins->OnClickFreePlay();
        Frames(3);
        list = engine::FindObjectOfType<game::ListSongController>();
    }
    // The engine goes down before the preference store closes, and the folder is deleted only
    // after that, when the database in it is no longer open. GameConfig is process-wide, so it is
    // reset for the benchmark that runs next.
    ~FreePlayRun() {
        engine::Engine::Instance().Shutdown();
        engine::store::PreferenceStore::CloseDefault();
        game::GameConfig::ResetToDefaults();
        std::filesystem::remove_all(dir_);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    // Points into the running scene and is not owned here; do not use it after the engine shuts
    // down.
    game::ListSongController* list = nullptr;

private:
    std::filesystem::path dir_;
};

void BM_FreePlayListBuild(benchmark::State& state) {
    FreePlayRun run;
    // Without this check a list that failed to fill would report a very fast build. The early
    // return still cleans up, through the destructor of run.
    if (!run.list || run.list->listSongs.size() < SONGS) {
        state.SkipWithError("free play did not list the catalogue");
        return;
    }
    for (auto _ : state) {
        run.list->RebuildVisibleSongs();
        run.list->loadListSong(1, true);
    }
    state.counters["rows"] = static_cast<double>(run.list->listSongs.size());
}
BENCHMARK(BM_FreePlayListBuild)->Unit(benchmark::kMillisecond);

void BM_FreePlaySearchOneLetter(benchmark::State& state) {
    FreePlayRun run;
    if (!run.list || !run.list->searchInputField) {
        state.SkipWithError("no free-play list");
        return;
    }
    const char* letters[] = {"r", "k", "e", "n"};
    int i = 0;
    for (auto _ : state) {
        // A first letter searches every visible song (the narrowing cannot help there).
        run.list->onToggleSearch();
        // The index cycles through r, k, e, n, so no two successive iterations type the same
        // letter.
        run.list->searchInputField->SetText(letters[i++ % 4]);
    }
    // Read once after the loop, so it describes the last search only: after six iterations that is
    // the letter at 5 % 4 = 1, "k".
    state.counters["results"] = static_cast<double>(run.list->listSongs.size());
}
BENCHMARK(BM_FreePlaySearchOneLetter)->Unit(benchmark::kMillisecond);

void BM_FreePlayScrollFrame(benchmark::State& state) {
    FreePlayRun run;
    if (!run.list || !run.list->scroller) {
        state.SkipWithError("no free-play list");
        return;
    }
    engine::ui::RecyclingList* scroller = run.list->scroller.Get();
    float position = 0;
    for (auto _ : state) {
        // Each frame moves on by 37 units, and passing 1,200,000 jumps back to the top, which
        // first happens on iteration 32,433. The sums are whole numbers small enough for a float
        // to hold exactly, so the step does not drift.
        position += 37.0f;
        if (position > 300.0f * 4000) position = 0;
        scroller->SetScrollPosition(position);
        engine::Engine::Instance().Step();
    }
    state.counters["cells"] = static_cast<double>(scroller->createdCellCount());
}
BENCHMARK(BM_FreePlayScrollFrame)->Unit(benchmark::kMillisecond);

} // namespace
