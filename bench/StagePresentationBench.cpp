// Presentation cost of a busy stage frame on the headless path without capture: the three stage
// characters (the packaged skins, with their animators) singing and dancing, and 100 notes on
// screen. Each frame the characters take a pose (a sing per lane in turn, a beat every 30 frames)
// and the engine steps: animators, sprite updates and the frame's bookkeeping.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StandardSystems.h"
#include "engine/core/World.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/res/Resources.h"
#include "game/presentation/Character.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {
void BM_StageThreeCharactersAndNotes(benchmark::State& state) {
    auto& eng = engine::Engine::Instance();
    eng.Shutdown();
    engine::EngineConfig config;
    config.headless = true;
    eng.Init(config);
    engine::InstallStandardSystems();
    engine::World::Instance().CreateScene("Bench");
    game::Character::RegisterComponentType();

    std::vector<game::Character*> singers;
    float x = -2;
    for (const char* skin : {"chars/default-hero", "chars/default-op", "chars/default-partner"}) {
        auto templ = engine::res::Resources::Load<engine::res::Template>(skin);
        engine::GameObject* go = templ ? templ->Instantiate() : nullptr;
        if (!go) {
            state.SkipWithError("packaged character skins are missing");
            return;
        }
        go->transform()->SetPosition({x, -0.6f, 0});
        x += 2;
        singers.push_back(go->GetComponent<game::Character>());
    }
    auto texture = engine::gfx::TextureCache::Load("sprites/notes/note_left.png");
    engine::Random random(3);
    const int notes = static_cast<int>(state.range(0));
    for (int i = 0; i < notes; ++i) {
        auto* go = engine::GameObject::Create("note");
        go->transform()->SetPosition({random.Range(-3.0f, 3.0f), random.Range(-7.0f, 7.0f), 0});
        auto* r = go->AddComponent<engine::gfx::SpriteRenderer>();
        if (texture) r->sprite = engine::gfx::Sprite::FromTexture(texture);
        r->sortingOrder = 20;
    }
    eng.Step();

    long frame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < singers.size(); ++i) {
            game::Character* c = singers[i];
            if (frame % 30 == 0)
                c->Tick(120);
            else if (frame % 8 == static_cast<long>(i))
                c->Sing(static_cast<int>((frame / 8 + i) % 4));
            else if (frame % 97 == 0)
                c->MissNote(static_cast<int>(i));
        }
        eng.Step();
        ++frame;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    eng.Shutdown();
}
} // namespace

BENCHMARK(BM_StageThreeCharactersAndNotes)->ArgNames({"notes"})->Arg(100)->Unit(benchmark::kMicrosecond);
