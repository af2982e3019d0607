/*
 * Builds rewards from JSON and picks the description text to show. ListFromJson filters an array
 * down to its objects and hands each to FromJson, which starts from a default reward and
 * overwrites a member only when its key holds the expected type.
 */
#include "game/core/records/RewardData.h"

#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"

#include <nlohmann/json.hpp>

namespace game {

// With two entries in descriptions, languages 0 and 1 use them; language 2 or a negative number
// falls back to description, as does a language setting of 0.
std::string RewardData::Description() const {
    if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return description;
    const int language = SettingController::CurrentLanguage();
    if (language >= 0 && static_cast<std::size_t>(language) < descriptions.size())
        return descriptions[static_cast<std::size_t>(language)];
    return description;
}

namespace {
// Leaves out untouched when the key is absent or mistyped, so the caller's default survives. A
// number written as 3.0 is a float in JSON and is not taken.
template <class T>
void Get(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, RewardType>) {
        if (it->is_number_integer()) out = static_cast<RewardType>(it->template get<std::int32_t>());
    } else {
        if (it->is_number_integer()) out = it->template get<T>();
    }
}
} // namespace

// Input that is no object yields the default reward: GET_COIN with a count of 0.
RewardData RewardData::FromJson(const nlohmann::json& j) {
    RewardData r;
    if (!j.is_object()) return r;
    Get(j, "id", r.id);
    Get(j, "rewardType", r.rewardType);
    Get(j, "num", r.num);
    Get(j, "title", r.title);
    Get(j, "description", r.description);
    Get(j, "specialRewardId", r.specialRewardId);
    Get(j, "icon", r.icon);
    if (auto it = j.find("descriptions"); it != j.end() && it->is_array())
        for (const nlohmann::json& d : *it)
            if (d.is_string()) r.descriptions.push_back(d.get<std::string>());
    return r;
}

std::vector<RewardData> RewardData::ListFromJson(const nlohmann::json& json) {
    std::vector<RewardData> list;
    if (!json.is_array()) return list;
    for (const nlohmann::json& j : json)
        if (j.is_object()) list.push_back(FromJson(j));
    return list;
}

} // namespace game
