#pragma once
// One reward of an achievement, a login-bonus day or a gacha row: what kind of thing it gives, how
// many, and which one.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

/// Kinds of reward; the numbers are stored in data.
enum class RewardType : std::int32_t {
    UNLOCK_SONG_FREE_PLAY = 0,
    UNLOCK_SONG_TILES_HOP = 1,
    UNLOCK_SONG_SHOOTING_GAME = 2,
    UNLOCK_SONG_TWO_RALLEK = 3,
    UNLOCK_SONG_CHARACTER_TEST = 4,
    UNLOCK_SONG_RANDOM_MODE = 5,
    UNLOCK_CHARACTER_HERO = 6,
    UNLOCK_CHARACTER_PARTNER = 7,
    UNLOCK_CHARACTER_OP = 8,
    UNLOCK_NOTE = 9,
    UNLOCK_BACKGROUND = 10,
    UNLOCK_MUSIC_SONG = 11,
    GET_COIN = 12,
    GET_ITEM = 13,
    UNLOCK_TOUCH_EFFECT = 14,
    UNLOCK_COMBO_TEXT = 15,
    UNLOCK_HEALTH_BAR = 16,
};

/// A reward.
struct RewardData {
    RewardData() = default;
    /// A reward of a kind and count; the rest empty.
    RewardData(std::string rewardId, ::game::RewardType type, std::int32_t count)
        : id(std::move(rewardId)), rewardType(type), num(count) {}

    std::string id;
    ::game::RewardType rewardType = ::game::RewardType::GET_COIN;
    std::int32_t num = 0;
    std::string title;
    /// Default-language description.
    std::string description;
    /// Descriptions by language number.
    std::vector<std::string> descriptions;
    /// The one thing the reward names (a skin id); empty for a random pick.
    std::string specialRewardId;
    /// Packaged-resource path of the picture.
    std::string icon;

    /// The description in the player's language, else the default one.
    std::string Description() const;

    /// The rewards of a JSON array of reward objects ("id", "rewardType", "num", "title",
    /// "description", "descriptions", "specialRewardId", "icon"); fields of the wrong type keep
    /// their defaults, entries that are not objects are skipped.
    static std::vector<RewardData> ListFromJson(const nlohmann::json& json);
    /// One reward object read the same way.
    static RewardData FromJson(const nlohmann::json& json);
};

} // namespace game
