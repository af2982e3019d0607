/*
 * Checks how likely a star is at a given health, and follows one star from its spawn through a
 * lane change, a touch and its hiding to its reuse. The chance test builds a controller without a
 * scene; the other runs in the engine fixture, where the controller spawns from a prefab and the
 * test calls Tick once per beat.
 */
#include "engine/core/GameObject.h"
#include "game/progression/rewards/LuckyStarItem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class LuckyStarTest : public testsupport::EngineTest {};
} // namespace

TEST(LuckyStarChanceTest, TheLowerTheHealthTheLikelierAStar) {
    game::LuckyStarItemController controller;
    struct Row {
        float health, maximum;
        int chance;
    };
    // The chance grows as the share of health falls: 80% gives 2, 50% gives 5, 30% and 20% give
    // 10. A maximum of 0 gives 0, so no share is worked out from it.
    const Row rows[] = {{80, 100, 2}, {50, 100, 5}, {20, 100, 10}, {30, 100, 10}, {10, 0, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(controller.ProbabilityFor(row.health, row.maximum), row.chance)
            << row.health << "/" << row.maximum;
    EXPECT_EQ(controller.ProbabilityActive(), 0) << "no game running";
}

TEST_F(LuckyStarTest, AReusedStarStartsAfreshAndChangesLaneOnTheBeat) {
    auto* controllerObject = engine::GameObject::Create("Stars");
    auto* controller = controllerObject->AddComponent<game::LuckyStarItemController>();
    auto* prefab = engine::GameObject::Create("Star", controllerObject->transform());
    // The prefab stays inactive so that it is no live star itself; GenerateItem has to switch the
    // spawned one on.
    prefab->SetActive(false);
    prefab->AddComponent<game::LuckyStarItem>();
    controller->itemInfo.itemPrefab = prefab;
    controller->itemInfo.timeActivating = 0.1f;
    controller->GenerateItem();
    ASSERT_EQ(controller->items.size(), 1u);
    auto* star = static_cast<game::LuckyStarItem*>(controller->items[0].Get());
    ASSERT_TRUE(star->gameObject()->activeSelf());
    EXPECT_LT(star->velocity.y, 0) << "it falls";

    // Lane changes on the fourth beat, moving sideways towards the neighbouring lane.
    star->lane = 0;
    for (int beat = 0; beat < 3; ++beat) star->Tick();
    EXPECT_EQ(star->lane, 0);
    star->Tick();
    EXPECT_EQ(star->lane, 1);
    EXPECT_FLOAT_EQ(star->velocity.x, star->speedChangeLane);

    // Touched mid-move: it stops and flies off, then hides once its effect is over.
    star->OnActivate();
    EXPECT_FALSE(star->isStarted);
    // With timeActivating at 0.1 the effect ends within these frames.
    Frames(40);
    EXPECT_FALSE(star->gameObject()->activeSelf());

    // The next spawn reuses it, shown again, at full scale, without the old sideways motion.
    controller->GenerateItem();
    ASSERT_EQ(controller->items.size(), 1u) << "the finished star is reused";
    EXPECT_TRUE(star->gameObject()->activeSelf());
    EXPECT_TRUE(star->isStarted);
    // The touch came during a sideways move, so a speed left over from it would show here.
    EXPECT_FLOAT_EQ(star->velocity.x, 0);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(star->transform()->position().y, star->defaultPosY);
}
