#include "game/core/config/MapConfig.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MapConfigTest, StartsUnset) {
    MapConfig config;
    EXPECT_EQ(config.enemyDamage, -1.0f);
    EXPECT_EQ(config.minHPRemainWhenEnemyDamage, -1);
    EXPECT_EQ(config.minSpeed, -1.0f);
}

TEST(MapConfigTest, ApplyDamageOverridesCopiesOnlySetValues) {
    struct Row {
        float enemyDamage;
        int minHP;
        float expectedDamage;
        int expectedMinHP;
    };
    // The stage starts with damage 1.5 and floor 3.
    const Row rows[] = {
        {-1.0f, -1, 1.5f, 3}, // nothing set: the stage keeps its own values
        {2.0f, -1, 2.0f, 3},    {-1.0f, 5, 1.5f, 5}, {0.0f, 0, 0.0f, 0}, // 0 is a value, not "unset"
        {-2.0f, -7, -2.0f, -7},                                          // only -1 means unset
    };
    for (const Row& row : rows) {
        MapConfig config;
        config.enemyDamage = row.enemyDamage;
        config.minHPRemainWhenEnemyDamage = row.minHP;
        config.minSpeed = 9.0f;
        float stageDamage = 1.5f;
        int stageMinHP = 3;
        config.ApplyDamageOverrides(stageDamage, stageMinHP);
        EXPECT_EQ(stageDamage, row.expectedDamage) << row.enemyDamage;
        EXPECT_EQ(stageMinHP, row.expectedMinHP) << row.minHP;
    }
}

} // namespace
} // namespace game
