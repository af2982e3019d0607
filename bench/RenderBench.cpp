// Render cost of a busy frame: 2,000 sprites drawn headless into the off-screen capture target,
// each frame collected, sorted and rasterised by SDL's software renderer.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Capture.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureCache.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace engine;

namespace {
void BM_Render2000Sprites(benchmark::State& state) {
    auto& eng = Engine::Instance();
    eng.Shutdown();
    eng.Init(EngineConfig{});
    World::Instance().CreateScene("Bench");
    gfx::Graphics::Install();
    gfx::Capture::SetContinuous(true);

    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<gfx::Camera>()->orthographicSize = 9.6f;

    // The lane arrows (160 px) at their pixel size, spread over the screen in ten orders; the
    // second argument also turns and fades each one (SDL's slow paths).
    const char* lanes[] = {"left", "down", "up", "right"};
    gfx::Sprite sprites[4];
    for (int i = 0; i < 4; ++i) {
        auto texture = gfx::TextureCache::Load(std::string("sprites/notes/note_") + lanes[i] + ".png");
        if (!texture) texture = gfx::Texture::Solid(160, 160, Color::White());
        sprites[i] = gfx::Sprite::FromTexture(texture);
    }
    Random random(42);
    const int count = static_cast<int>(state.range(0));
    const bool turnedAndTinted = state.range(1) != 0;
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::Create("note");
        go->transform()->SetPosition({random.Range(-5.4f, 5.4f), random.Range(-9.6f, 9.6f), 0});
        auto* r = go->AddComponent<gfx::SpriteRenderer>();
        r->sprite = sprites[i % 4];
        r->sortingOrder = random.Range(0, 10);
        if (turnedAndTinted) {
            go->transform()->SetRotation(random.Range(0.0f, 360.0f));
            r->color = {1, 1, 1, random.Range(0.5f, 1.0f)};
        }
    }
    eng.Step(); // textures uploaded outside the timing

    for (auto _ : state) eng.Step();
    const auto& stats = gfx::Renderer::Instance()->stats();
    state.counters["drawables"] = stats.drawables;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["sprites/s"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    eng.Shutdown();
}
} // namespace

BENCHMARK(BM_Render2000Sprites)
    ->ArgNames({"sprites", "turnedAndTinted"})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);
