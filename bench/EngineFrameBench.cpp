// Cost of one engine frame: with many idle components, and with many running routines.

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/routine/RoutineScheduler.h"

#include <benchmark/benchmark.h>

namespace {
// The empty Update leaves only the engine's own cost of reaching a component; the routine
// benchmark uses one instance as its coroutine host.
class Idle : public engine::Component {
public:
    void Update() override {}
};

// Shutting down first drops whatever an earlier benchmark in the same process left in the shared
// engine.
void FreshEngine() {
    engine::Engine::Instance().Shutdown();
    engine::Engine::Instance().Init(engine::EngineConfig{});
    engine::World::Instance().CreateScene("Bench");
}

void BM_FrameWithIdleComponents(benchmark::State& state) {
    FreshEngine();
    const int count = static_cast<int>(state.range(0));
    // A count of 10000 makes 1000 objects with ten components each. Keep it a multiple of ten: the
    // division drops a remainder that SetItemsProcessed would still count.
    for (int i = 0; i < count / 10; ++i) {
        engine::GameObject* go = engine::GameObject::Create("o");
        for (int j = 0; j < 10; ++j) go->AddComponent<Idle>();
    }
    engine::Engine::Instance().Step(); // Start
    for (auto _ : state) engine::Engine::Instance().Step();
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Instance().Shutdown();
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The endless loop keeps the number of live routines constant however many frames are measured.
engine::Routine Ticker() {
    for (;;) co_await engine::NextFrame{};
}
engine::Routine Sleeper() {
    for (;;) co_await engine::Seconds{0.5};
}

void BM_FrameWithRunningRoutines(benchmark::State& state) {
    FreshEngine();
    auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    const int count = static_cast<int>(state.range(0));
    // Odd i starts a Ticker and even i a Sleeper, so 1000 gives 500 of each.
    for (int i = 0; i < count; ++i) host->StartCoroutine(i % 2 ? Ticker() : Sleeper());
    for (auto _ : state) engine::Engine::Instance().Step();
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Instance().Shutdown();
}
BENCHMARK(BM_FrameWithRunningRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace
