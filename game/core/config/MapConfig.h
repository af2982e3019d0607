#pragma once
// The per-difficulty overrides a stage may carry. Authored values use -1 for "not set", and the reader
// then keeps the stage's own value or the configured default.

namespace game {

/// One difficulty's overrides of a stage's damage rules.
struct MapConfig {
    /// The value that marks a field as not set.
    static constexpr int UNSET = -1;

    /// Health taken from the player for each opponent note; -1 = not set.
    float enemyDamage = -1.0f;
    /// Health that opponent damage never goes below; -1 = not set.
    int minHPRemainWhenEnemyDamage = -1;
    /// Minimum scroll speed of the stage; -1 = not set.
    float minSpeed = -1.0f;

    /// Copies the set damage values into the stage's own fields, each only when it is not -1. The
    /// minimum speed is read elsewhere and is not copied.
    void ApplyDamageOverrides(float& stageEnemyDamage, int& stageMinHPRemainWhenEnemyDamage) const;
};

} // namespace game
