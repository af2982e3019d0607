// Judging one finished game against 200 achievements of 5 conditions each, none of which the game
// meets (so every condition of every achievement is asked, as on a game that collects nothing):
// the work the result screen's achievement listener does in the frame the game is announced.

#include "engine/core/Engine.h"
#include "engine/core/StandardSystems.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/progression/achievements/AchievementCollection.h"
#include "game/progression/achievements/CountableFilters.h"
#include "game/progression/achievements/MatchValueFilters.h"
#include "game/progression/achievements/PlayConditionFilters.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {
using namespace game;

std::shared_ptr<AchievementCollection> Collection(int achievements) {
    auto collection = std::make_shared<AchievementCollection>();
    for (int i = 0; i < achievements; ++i) {
        auto a = std::make_shared<GeneralAchievement>();
        a->id = "bench-" + std::to_string(i);
        auto misses = std::make_shared<MissFilter>();
        misses->totalMiss = 3;
        auto score = std::make_shared<ScoreFilter>();
        score->score = 1'000'000'000; // never reached: nothing is collected
        score->compareModes = CompareMode::MORE_THAN;
        auto mode = std::make_shared<GameModeFilter>();
        auto difficulty = std::make_shared<DifficultyModeFilter>(GameDifficulty::hard);
        auto counted = std::make_shared<VolatineCountableFilter>();
        counted->count = 1'000'000;
        counted->targets = {std::make_shared<PerfectFilter>()};
        a->filters = {misses, score, mode, difficulty, counted};
        collection->allAchievements.push_back(std::move(a));
    }
    return collection;
}

void BM_JudgeOneGame(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("ostrebay-bench-" + std::to_string(::getpid()));
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine::Instance().Init(config);
    engine::InstallStandardSystems();
    engine::store::PreferenceStore::OpenDefault(dir / "prefs.db");
    const auto collection = Collection(static_cast<int>(state.range(0)));
    auto record = std::make_shared<MatchRecorder>();
    record->SongId = "lantern-walk";
    record->Score = 12345;
    const SongFinishedActivity activity(record);
    for (auto _ : state) benchmark::DoNotOptimize(collection->CheckAchievementEvent(&activity));
    engine::store::PreferenceStore::CloseDefault();
    engine::Engine::Instance().Shutdown();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_JudgeOneGame)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
