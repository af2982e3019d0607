/*
 * Asks TouchEffectPools for splash effects from hand-made templates and checks which pool serves
 * each request, where the effect is placed and when it can be used again. Pools are keyed by the
 * effect's id, not by the template object. The note splash setting is consulted first, so SetUp
 * opens a preference store of its own and turns the setting on.
 */
#include "game/gameplay/TouchEffectPools.h"

#include "engine/store/PreferenceStore.h"
#include "game/core/settings/SettingController.h"
#include "game/presentation/TouchEffect.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {
class TouchEffectPoolsTest : public testsupport::EngineTest {
protected:
    game::TouchEffectPools pools;
    GameObject* controller = nullptr;
    // Makes a template, left inactive so that it isn't itself a running effect; id picks the pool
    // and time_ is how long a splash lasts.
    GameObject* Effect(const char* name, const char* id, float time) {
        GameObject* go = GameObject::Create(name);
        auto* effect = go->AddComponent<game::TouchEffect>();
        effect->id = id;
        effect->time_ = time;
        go->SetActive(false);
        return go;
    }
    // The test's name and the process id keep tests running side by side out of each other's
    // store.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("ostrebay-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
         std::to_string(::getpid()));
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Has to come before the setting is written below, so that the write goes to this test's
        // store.
        ASSERT_TRUE(store::PreferenceStore::OpenDefault(folder / "prefs.db"));
        controller = GameObject::Create("GameController");
        pools.owner = controller;
        game::SettingController::IsShowNoteSplash(true);
    }
    void TearDown() override {
        // The pools go first, while the engine and the owner object still exist; the store is
        // closed before its folder is deleted.
        pools.Clear();
        EngineTest::TearDown();
        store::PreferenceStore::CloseDefault();
        std::filesystem::remove_all(folder);
    }
};
} // namespace

TEST_F(TouchEffectPoolsTest, SplashUsesTheGivenStageOrDefaultTemplateAndSharesPoolsById) {
    GameObject* fallback = Effect("default", "default", 0.5f);
    GameObject* stageEffect = Effect("stage", "sparks", 0.5f);
    GameObject* skin = Effect("skin", "sparks", 0.5f);

    GameObject* a = pools.AddTouchEffect(nullptr, nullptr, fallback, {1, 2, 0}, 6, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), controller->transform());
    EXPECT_EQ(a->transform()->localPosition(), Vec3(1, 2, 0));
    // The 6 passed in is read back as lane 2.
    EXPECT_EQ(a->GetComponent<game::TouchEffect>()->lastLane(), 2);

    GameObject* b = pools.AddTouchEffect(nullptr, stageEffect, fallback, {}, 0, 0);
    GameObject* c = pools.AddTouchEffect(skin, stageEffect, fallback, {}, 1, 0);
    EXPECT_EQ(pools.Count(), 2u); // "sparks" is one pool for both templates
    // b is still playing when c is requested, so the shared pool has to hand out a second object.
    EXPECT_NE(b, c);
    EXPECT_EQ(pools.GetTouchEffectPool(skin)->activeObjects().size(), 2u);

    Frames(40); // past the effects' time: back in their pools
    EXPECT_EQ(pools.GetTouchEffectPool(skin)->activeObjects().size(), 0u);
    // The skin template gets b, which was first made from the stage's template: the same id is
    // enough for reuse.
    EXPECT_EQ(pools.AddTouchEffect(skin, nullptr, nullptr, {}, 1, 0), b); // reused, not made anew
}

TEST_F(TouchEffectPoolsTest, NoSplashWhileTheSettingIsOff) {
    game::SettingController::IsShowNoteSplash(false);
    EXPECT_EQ(pools.AddTouchEffect(nullptr, nullptr, Effect("default", "default", 1), {}, 0, 0), nullptr);
    // With the setting off, not even an empty pool is made.
    EXPECT_EQ(pools.Count(), 0u);
}
