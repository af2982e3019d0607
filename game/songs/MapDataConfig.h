#pragma once
// Per-difficulty tuning of a stage: six groups of four values, ordered easy, normal, hard, hell.
// An authored -1 means "not set here": the game controller then keeps its configured default.

#include "engine/res/Fields.h"

namespace game {

/// The stage's per-difficulty health and spacing values.
struct MapDataConfig {
    /// The six groups of values.
    enum class Group {
        heroDamageReceivedRatio,
        minTimeBetweenTwoNote,
        minTimeBetweenTwoSpecialNote,
        maxHealth,
        damageReceivedWhenMissNote,
        damageReceivedWhenPressWrongNote,
    };

    /// Factor on the damage the player receives.
    float heroDamageReceivedRatioEasy = 0, heroDamageReceivedRatioNormal = 1, heroDamageReceivedRatioHard = 1,
          heroDamageReceivedRatioHell = 1;
    /// Minimum seconds between two player notes.
    float minTimeBetweenTwoNoteEasy = 0.2f, minTimeBetweenTwoNoteNormal = -1, minTimeBetweenTwoNoteHard = -1,
          minTimeBetweenTwoNoteHell = -1;
    /// Minimum seconds between two tagged notes.
    float minTimeBetweenTwoSpecialNoteEasy = -1, minTimeBetweenTwoSpecialNoteNormal = -1,
          minTimeBetweenTwoSpecialNoteHard = -1, minTimeBetweenTwoSpecialNoteHell = -1;
    /// Maximum health.
    float maxHealthEasy = -1, maxHealthNormal = -1, maxHealthHard = -1, maxHealthHell = -1;
    /// Damage of a missed note.
    float damageReceivedWhenMissNoteEasy = -1, damageReceivedWhenMissNoteNormal = -1,
          damageReceivedWhenMissNoteHard = -1, damageReceivedWhenMissNoteHell = -1;
    /// Damage of a wrong touch.
    float damageReceivedWhenPressWrongNoteEasy = -1, damageReceivedWhenPressWrongNoteNormal = -1,
          damageReceivedWhenPressWrongNoteHard = -1, damageReceivedWhenPressWrongNoteHell = -1;

    /// The group's value for a difficulty (0 easy .. 3 hell); -1 (not set) for any other value.
    float Get(Group group, int difficulty) const;

    /// The data fields (the group name followed by the difficulty).
    static void describe(engine::res::Fields<MapDataConfig>& f);
};

} // namespace game
