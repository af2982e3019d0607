/*
 * Runs a small random simulation from a given seed and boils each frame down to one hash, so two
 * runs can be compared frame by frame. RunOnce owns the engine's whole life, from shutdown through
 * init and stepping to shutdown again, which lets it be called repeatedly in one test.
 */
#include "engine/core/Random.h"
#include "support/EngineFixture.h"

#include <functional>

using namespace engine;

namespace {
// A small simulation: objects that wander by random steps, spawn and die.
class Walker : public Component {
public:
    void Update() override {
        Vec3 p = transform()->localPosition();
        p.x += Random::Global().Range(-1.0f, 1.0f) * Time::deltaTime();
        p.y += Random::Global().Range(-1.0f, 1.0f) * Time::deltaTime();
        transform()->SetLocalPosition(p);
        if (Random::Global().Range(0, 100) == 0) Destroy(gameObject());
        // Spawning is about twice as likely as dying, so the population tends to grow.
        if (Random::Global().Range(0, 50) == 0) GameObject::Create("w")->AddComponent<Walker>();
    }
};

std::vector<std::size_t> RunOnce(std::uint32_t seed) {
    Engine::Instance().Shutdown();
    EngineConfig c;
    c.seed = seed;
    Engine::Instance().Init(c);
    World::Instance().CreateScene("S");
    for (int i = 0; i < 20; ++i) GameObject::Create("w")->AddComponent<Walker>();
    std::vector<std::size_t> hashes;
    for (int f = 0; f < 300; ++f) {
        Engine::Instance().Step();
        std::size_t h = 0;
        World::Instance().ForEachObject([&](GameObject* go) {
            Vec3 p = go->transform()->position();
            // Multiplying by 31 makes the visiting order count, and the 7 tells x from y.
            h = h * 31 + std::hash<float>{}(p.x) + 7 * std::hash<float>{}(p.y);
        });
        hashes.push_back(h);
    }
    Engine::Instance().Shutdown();
    return hashes;
}
} // namespace

TEST(DeterminismTest, SameSeedGivesIdenticalFrames) {
    auto a = RunOnce(42);
    auto b = RunOnce(42);
    auto c = RunOnce(43);
    EXPECT_EQ(a, b);
    // A different seed must differ, otherwise a hash that ignored the movement would pass too.
    EXPECT_NE(a, c);
}
