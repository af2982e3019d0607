#include "game/core/config/MapConfig.h"

namespace game {

void MapConfig::ApplyDamageOverrides(float& stageEnemyDamage, int& stageMinHPRemainWhenEnemyDamage) const {
    if (enemyDamage != static_cast<float>(UNSET)) stageEnemyDamage = enemyDamage;
    if (minHPRemainWhenEnemyDamage != UNSET) stageMinHPRemainWhenEnemyDamage = minHPRemainWhenEnemyDamage;
}

} // namespace game
