/*
 * Tests particle emission, lifetime, limits and drawing in steps of whole frames at 60 per second.
 * The systems start from common settings with random ranges, and tests that need exact results set
 * both ends of a range to the same value. One helper restarts the engine with a chosen seed to
 * compare whole runs.
 */
#include "engine/gfx/ParticleSystem.h"

#include "GfxFixture.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace engine::gfx;

namespace {
class ParticleSystemTest : public gfxtest::GfxTest {
protected:
    ParticleSystem* MakeSystem() {
        auto* go = GameObject::Create("fx");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->emissionRate = 30;
        ps->burstCount = 5;
        ps->startLifetime = {0.5f, 1.0f};
        ps->startSpeed = {1, 3};
        ps->startColor = {Color::White(), {1, 0, 0, 1}};
        ps->gravity = {0, -9.8f};
        return ps;
    }
    std::vector<Vec2> Run(std::uint32_t seed) {
        // The seed is given at Init, so the engine is restarted, and the scene and the rendering
        // are set up again after it.
        Engine::Instance().Shutdown();
        EngineConfig config;
        config.seed = seed;
        Engine::Instance().Init(config);
        World::Instance().CreateScene("Test");
        Graphics::Install();
        ParticleSystem* ps = MakeSystem();
        Frames(20);
        std::vector<Vec2> out;
        // Positions are copied out because the next run shuts down the engine this system lives
        // in.
        for (const auto& p : ps->particles()) out.push_back(p.position);
        return out;
    }
};
} // namespace

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto a = Run(7), b = Run(7), c = Run(8);
    // Two empty lists would be equal as well and prove nothing about the seed.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, BurstRateLifetimeAndLimit) {
    ParticleSystem* ps = MakeSystem();
    ps->emissionRate = 0;
    ps->startLifetime = {0.25f, 0.25f};
    Frames(1);
    EXPECT_EQ(ps->particles().size(), 5u); // the burst, on the first Update
    Frames(15);                            // 0.25 s later they are gone
    EXPECT_TRUE(ps->particles().empty());

    ps->emissionRate = 60; // one per frame at 60 frames per second
    ps->startLifetime = {10, 10};
    ps->maxParticles = 8;
    Frames(4);
    EXPECT_EQ(ps->particles().size(), 4u);
    Frames(20);
    // 24 frames would have emitted 24 particles, and with 10 s lives none has died, so only the
    // limit holds them at 8.
    EXPECT_EQ(ps->particles().size(), 8u);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // Stopping ends the emission but leaves the living particles; passing true removes them too.
    EXPECT_TRUE(ps->IsAlive());
    ps->Stop(true);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesRiseAlongLocalUpAndFadeToTheEndColour) {
    MakeCamera();
    ParticleSystem* ps = MakeSystem();
    ps->emissionRate = 0;
    ps->burstCount = 1;
    ps->spreadAngle = 0;
    ps->gravity = {0, 0};
    ps->startSpeed = {2, 2};
    ps->startLifetime = {2, 2};
    ps->startSize = {1, 1};
    ps->startColor = {Color::White(), Color::White()};
    ps->transform()->SetLocalScale({1, -1, 1}); // aimed down
    Frames(31);                                 // half a second after the burst
    ASSERT_EQ(ps->particles().size(), 1u);
    // The first frame emits the burst and the other 30 move it for 0.5 s at speed 2, which is 1
    // unit down.
    EXPECT_NEAR(ps->particles()[0].position.y, -1.0f, 0.05f);
    // A quarter of its life: alpha 0.75 over the background.
    Color seen = PixelAtWorld(0, ps->particles()[0].position.y);
    EXPECT_TRUE(gfxtest::Near(seen, Lerp(gfxtest::BACKGROUND, Color::White(), 0.75f), 4.0f / 255));
}
