/*
 * Supplies one difficulty's MapConfig and converts such an entry to and from JSON. The whole list
 * is bound as a single data field; GetCurrentDifficultyConfig then picks from it and may write
 * hell values back into the picked entry.
 */
#include "game/songs/MapDataConfigV2.h"

#include "game/core/config/GameConfig.h"

#include <algorithm>

namespace game {

namespace {
constexpr int HELL = 3;
}

MapConfig MapDataConfigV2::GetCurrentDifficultyConfig(int difficulty) {
    // Leaves before last becomes -1, since std::clamp needs an upper bound that is not below the
    // lower one.
    if (difficultyConfigs.empty()) return MapConfig{};
    int last = static_cast<int>(difficultyConfigs.size()) - 1;
    MapConfig& entry = difficultyConfigs[static_cast<std::size_t>(std::clamp(difficulty, 0, last))];
    // An unset enemyDamage replaces all three values together, even a minSpeed the entry had set
    // itself.
    if (difficulty == HELL && entry.enemyDamage == MapConfig::UNSET) {
        entry.enemyDamage = static_cast<float>(GameConfig::HELL_MODE_ENEMY_DAMAGE);
        entry.minHPRemainWhenEnemyDamage = GameConfig::HELL_MODE_MIN_HP_REMAIN;
        entry.minSpeed = static_cast<float>(GameConfig::HELL_MODE_MIN_SPEED);
    }
    return entry;
}

void MapDataConfigV2::describe(engine::res::Fields<MapDataConfigV2>& f) {
    f.Field("difficultyConfigs", &MapDataConfigV2::difficultyConfigs);
}

} // namespace game

namespace engine::res {

void FieldCodec<game::MapConfig>::Read(const Json& j, game::MapConfig& v, ReadContext& context) {
    if (!j.is_object()) {
        context.Warn(std::string("expected an object, got ") + j.type_name());
        return;
    }
    // An absent or null key leaves the member at the value it already has.
    auto read = [&](const char* key, auto& member) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        auto scope = context.Key(key);
        FieldCodec<std::remove_reference_t<decltype(member)>>::Read(*it, member, context);
    };
    read("enemyDamage", v.enemyDamage);
    read("minHPRemainWhenEnemyDamage", v.minHPRemainWhenEnemyDamage);
    read("minSpeed", v.minSpeed);
}

Json FieldCodec<game::MapConfig>::Write(const game::MapConfig& v) {
    return {{"enemyDamage", v.enemyDamage},
            {"minHPRemainWhenEnemyDamage", v.minHPRemainWhenEnemyDamage},
            {"minSpeed", v.minSpeed}};
}

} // namespace engine::res
