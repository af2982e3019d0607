// After-images: spawned only once the gap is exceeded, placed and tinted like the subject behind
// it, faded out and reused.

#include "game/presentation/EchoFX.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Builds a subject and its echo component by hand, so the tests choose when time passes for the
// spawner.
class EchoFXTest : public testsupport::EngineTest {
protected:
    EchoFX* MakeEcho(float gap) {
        engine::GameObject* root = engine::GameObject::Create("dancer");
        // The renderer sits on a child, not on the root that carries the echo, so the copy has to
        // be taken from the object that subjectPath names.
        engine::GameObject* sprite = engine::GameObject::Create("sprite", root->transform());
        sprite->AddComponent<engine::gfx::SpriteRenderer>()->sortingOrder = 5;
        sprite->transform()->SetPosition({1.5f, 2.0f, 0});
        sprite->transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* echo = root->AddComponent<EchoFX>();
        echo->SetEnabled(false); // stepped by hand
        echo->subjectPath = "sprite";
        echo->timeBtwSpawns = gap;
        echo->timeExist = 0.2f;
        echo->colorChange = {1, 0, 0, 0.5f};
        return echo;
    }
    // Counts fading and idle copies together. The sum grows only when the pool has to make a new
    // object, so an unchanged sum after a spawn proves reuse.
    static std::size_t Spawned(const EchoFX& echo) {
        return echo.echoPool->activeObjects().size() + echo.echoPool->freeObjects().size();
    }
};

TEST_F(EchoFXTest, SpawnsOnlyWhenTheGapIsExceeded) {
    struct Case {
        float gap;
        float dt;
        int steps;
        std::size_t spawned;
    } const cases[] = {
        {0.1f, 0.05f, 2, 0}, // 0.1 reached, not exceeded
        {0.1f, 0.05f, 3, 1},
        {0.0f, 0.01f, 3, 3}, // a gap of 0 spawns every step
    };
    // Each case gets its own echo, so no time left over from the case before counts towards the
    // gap. No frames are run here, which keeps every spawned copy active however short its life
    // is.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap << " x" << c.steps);
        EchoFX* echo = MakeEcho(c.gap);
        for (int i = 0; i < c.steps; ++i) echo->Step(c.dt);
        EXPECT_EQ(echo->echoPool->activeObjects().size(), c.spawned) << "all still fading";
    }
}

TEST_F(EchoFXTest, AnAfterImageCopiesTheSubjectBehindItFadesAndIsReused) {
    EchoFX* echo = MakeEcho(0.0f);
    echo->SpawnEcho();
    ASSERT_EQ(echo->echoPool->activeObjects().size(), 1u);
    engine::GameObject* image = echo->echoPool->activeObjects()[0].Get();
    ASSERT_NE(image, nullptr);
    auto* sprite = image->GetComponent<engine::gfx::SpriteRenderer>();
    // One below the subject's order of 5, so the copy is drawn behind it.
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_FLOAT_EQ(image->transform()->position().x, 1.5f);
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 0.5f);
    // The subject's colour was left alone, so a green of 0 can only come from colorChange.
    EXPECT_FLOAT_EQ(sprite->color.g, 0.0f);
    Frames(20); // 0.33 s: faded out
    EXPECT_FALSE(image->activeSelf());
    EXPECT_LT(sprite->color.a, 0.01f);
    echo->SpawnEcho();
    // The sum stays at 1, and the same object is active again with its alpha back at the 0.5 of
    // colorChange instead of the faded value.
    EXPECT_EQ(Spawned(*echo), 1u) << "the faded copy comes back";
    EXPECT_TRUE(image->activeSelf());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
}

} // namespace
} // namespace game
