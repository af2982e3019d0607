/*
 * Turns a group and a difficulty into one of 24 float members through a table of member pointers.
 * Get looks a single value up in it, and describe walks the same table to bind each data field,
 * its key joined from two name lists. Table rows, group names and the enum have to keep one order,
 * or a key would fill another group's value.
 */
#include "game/songs/MapDataConfig.h"

namespace game {

namespace {
using Four = float MapDataConfig::*[4];

const Four& Members(MapDataConfig::Group group) {
    using C = MapDataConfig;
    // Indexed by the enum's integer value, so the group has to be one of the six enumerators.
    static const Four groups[] = {
        {&C::heroDamageReceivedRatioEasy, &C::heroDamageReceivedRatioNormal, &C::heroDamageReceivedRatioHard,
         &C::heroDamageReceivedRatioHell},
        {&C::minTimeBetweenTwoNoteEasy, &C::minTimeBetweenTwoNoteNormal, &C::minTimeBetweenTwoNoteHard,
         &C::minTimeBetweenTwoNoteHell},
        {&C::minTimeBetweenTwoSpecialNoteEasy, &C::minTimeBetweenTwoSpecialNoteNormal,
         &C::minTimeBetweenTwoSpecialNoteHard, &C::minTimeBetweenTwoSpecialNoteHell},
        {&C::maxHealthEasy, &C::maxHealthNormal, &C::maxHealthHard, &C::maxHealthHell},
        {&C::damageReceivedWhenMissNoteEasy, &C::damageReceivedWhenMissNoteNormal,
         &C::damageReceivedWhenMissNoteHard, &C::damageReceivedWhenMissNoteHell},
        {&C::damageReceivedWhenPressWrongNoteEasy, &C::damageReceivedWhenPressWrongNoteNormal,
         &C::damageReceivedWhenPressWrongNoteHard, &C::damageReceivedWhenPressWrongNoteHell},
    };
    return groups[static_cast<int>(group)];
}

constexpr const char* GROUP_NAMES[] = {
    "heroDamageReceivedRatio",      "minTimeBetweenTwoNote",
    "minTimeBetweenTwoSpecialNote", "maxHealth",
    "damageReceivedWhenMissNote",   "damageReceivedWhenPressWrongNote",
};
constexpr const char* DIFFICULTY_NAMES[] = {"Easy", "Normal", "Hard", "Hell"};
} // namespace

float MapDataConfig::Get(Group group, int difficulty) const {
    if (difficulty < 0 || difficulty > 3) return -1.0f;
    return this->*Members(group)[difficulty];
}

void MapDataConfig::describe(engine::res::Fields<MapDataConfig>& f) {
    // Group 1 with difficulty 2 binds minTimeBetweenTwoNoteHard under that same name.
    for (int g = 0; g < 6; ++g)
        for (int d = 0; d < 4; ++d)
            f.Field(std::string(GROUP_NAMES[g]) + DIFFICULTY_NAMES[d], Members(static_cast<Group>(g))[d]);
}

} // namespace game
