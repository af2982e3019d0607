#pragma once
// The cross-promotion banner list, as the remote configuration's "banner" value or the banner-data
// service sends it ({"list": [banner, ...]}), and the rules that pick a slot's banner and the week
// banners of other games. Reading is forgiving: a member of the wrong type reads as empty, a
// banner that is no object is dropped, and a text without "list" gives none.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One cross-promotion banner.
struct BannerData {
    std::string gameId; ///< package id + ".Android"; "Android" alone is the default for any game
    std::string adsId;  ///< the slot it fills
    std::string url;    ///< opened on a tap
    std::string imageUrl;
    std::string bgUrl;
    std::string text;
    std::string week; ///< a week name, for the week banners
};

/// The banner list.
struct BannerDataList {
    std::vector<BannerData> list;

    /// The list of a JSON text; none when it does not parse or has no "list" array.
    static std::optional<BannerDataList> Parse(std::string_view json);
};

/// The banner a slot shows: the first for this game and slot, else the first whose week's result
/// slot ("result-" + week, any case) it is, else the first default ("Android") for the slot.
const BannerData* PickBanner(const std::vector<BannerData>& banners, std::string_view gameKey,
                             std::string_view slotId);
/// The banners that promote weeks of other games: the first per week name not among `ownWeeks`,
/// of banners meant for Android, in order of first appearance.
std::vector<BannerData> WeekBanners(const std::vector<BannerData>& banners,
                                    const std::vector<std::string>& ownWeeks);

} // namespace game
