/*
 * Reads the cross-promotion banner list from JSON and chooses from it. Parse makes the list, from
 * which PickBanner finds one slot's banner and WeekBanners gathers the promotions for other games'
 * weeks.
 */
#include "game/online/ads/BannerData.h"

#include "engine/res/BoundedJson.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace game {
namespace {
std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
} // namespace

std::optional<BannerDataList> BannerDataList::Parse(std::string_view json) {
    const nlohmann::json parsed = engine::res::ParseBoundedJson(json, "banner list");
    if (!parsed.is_object()) return std::nullopt;
    const auto list = parsed.find("list");
    if (list == parsed.end() || !list->is_array()) return std::nullopt;
    BannerDataList out;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        // Values are matched by position, so their order must follow the member order of
        // BannerData.
        out.list.push_back({Text(entry, "gameId"), Text(entry, "adsId"), Text(entry, "url"),
                            Text(entry, "imageUrl"), Text(entry, "bgUrl"), Text(entry, "text"),
                            Text(entry, "week")});
    }
    return out;
}

const BannerData* PickBanner(const std::vector<BannerData>& banners, std::string_view gameKey,
                             std::string_view slotId) {
    // Each rule scans the whole list before the next is tried. The result points into `banners`
    // and is valid only while that vector is unchanged.
    for (const BannerData& b : banners)
        if (b.gameId == gameKey && b.adsId == slotId) return &b;
    const std::string slot = Lower(slotId);
    // A banner with week "Week3" fits the slot "RESULT-week3", since both sides are lowered.
    for (const BannerData& b : banners)
        if (Lower("result-" + b.week) == slot) return &b;
    for (const BannerData& b : banners)
        if (b.gameId == "Android" && b.adsId == slotId) return &b;
    return nullptr;
}

std::vector<BannerData> WeekBanners(const std::vector<BannerData>& banners,
                                    const std::vector<std::string>& ownWeeks) {
    std::vector<BannerData> out;
    for (const BannerData& b : banners) {
        // "android" may stand anywhere in gameId in any case, but the week comparisons below are
        // case-sensitive.
        if (b.week.empty() || Lower(b.gameId).find("android") == std::string::npos) continue;
        if (std::find(ownWeeks.begin(), ownWeeks.end(), b.week) != ownWeeks.end()) continue;
        const bool seen =
            std::any_of(out.begin(), out.end(), [&b](const BannerData& kept) { return kept.week == b.week; });
        if (!seen) out.push_back(b);
    }
    return out;
}

} // namespace game
