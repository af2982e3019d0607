#pragma once
// The second set of per-difficulty stage tuning: one MapConfig (enemy damage, its health floor,
// minimum speed) per difficulty.

#include "engine/res/Fields.h"
#include "game/core/config/MapConfig.h"

#include <vector>

namespace game {

/// Per-difficulty damage and speed overrides of a stage.
struct MapDataConfigV2 {
    /// One entry per difficulty (easy, normal, hard, hell); may hold fewer.
    std::vector<MapConfig> difficultyConfigs;

    /// The entry of the difficulty, clamped to the list; all -1 for an empty list. At hell an entry
    /// whose enemy damage is not set is filled in place with the configured hell values.
    MapConfig GetCurrentDifficultyConfig(int difficulty);

    /// The data fields.
    static void describe(engine::res::Fields<MapDataConfigV2>& f);
};

} // namespace game

namespace engine::res {
/// A MapConfig is an object of its three values.
template <>
struct FieldCodec<game::MapConfig> {
    static std::string TypeName() { return "object"; }
    static void Read(const Json& j, game::MapConfig& v, ReadContext& context);
    static Json Write(const game::MapConfig& v);
};
} // namespace engine::res
