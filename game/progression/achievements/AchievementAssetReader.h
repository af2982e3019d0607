#pragma once
// Reads achievement and condition assets from their JSON form. A condition is an object whose
// "type" names its class ("MissFilter") and whose other members are its fields by name; an
// achievement names its kind under "kind". Assets are data: a member of the wrong type keeps its
// default, and a condition or achievement that cannot be read is logged and left out, so one bad
// entry never costs the rest of the collection.

#include "game/progression/achievements/BaseAchievement.h"
#include "game/progression/achievements/ChallengeAchievement.h"

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace game {

/// JSON to achievement objects.
class AchievementAssetReader {
public:
    AchievementAssetReader() = delete;
    /// One condition; null (logged) when the type is unknown or the value is not an object.
    static FilterPtr ReadFilter(const nlohmann::json& json);
    /// A list of conditions; entries that cannot be read are left out.
    static std::vector<FilterPtr> ReadFilters(const nlohmann::json& json);
    /// One achievement of any kind; null (logged) when it cannot be read.
    static AchievementPtr ReadAchievement(const nlohmann::json& json);
    /// A challenge goal; null (logged) when it cannot be read.
    static std::shared_ptr<ChallengeAchievement> ReadChallengeAchievement(const nlohmann::json& json);
    /// The rewards of an achievement; entries that are not objects are left out.
    static std::vector<RewardData> ReadRewards(const nlohmann::json& json);
};

} // namespace game
