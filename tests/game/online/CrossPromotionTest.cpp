// The cross-promotion banner list: forgiving reading, which banner a slot shows, and which banners
// become week banners of other games.
#include "game/online/ads/BannerData.h"

#include <gtest/gtest.h>

namespace {
using namespace game;

// Nine array elements, of which eight are objects. Their order counts, because later checks expect
// the first banner of a repeated week to win and the type-damaged entry to come out last.
const char* LIST = R"({"list":[
 {"gameId":"Android","adsId":"home-fullscreen","url":"https://a.example/default"},
 {"gameId":"com.x.Game.Android","adsId":"home-fullscreen","url":"https://a.example/ours"},
 {"gameId":"Other.Android","adsId":"x","week":"Week Sky","url":"https://a.example/sky"},
 {"gameId":"Other.Android","adsId":"y","week":"Week Sky","url":"https://a.example/sky2"},
 {"gameId":"ios","adsId":"z","week":"Week Sea","url":"https://a.example/sea"},
 {"gameId":"ANDROID","adsId":"w","week":"week1","url":"https://a.example/own"},
 {"gameId":"Android","adsId":"v","week":"Week Sand","url":"https://a.example/sand"},
 "not a banner",
 {"gameId":5,"adsId":"q","url":"https://a.example/bad-type"}
]})";

TEST(BannerDataList, ReadsForgivinglyAndRefusesTextsWithoutAList) {
    const auto list = BannerDataList::Parse(LIST);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->list.size(), 8u); // the entry that is no object is dropped
    // A number where text belongs reads as an empty gameId, while the url of the same entry
    // survives, so one bad field does not cost the whole entry.
    EXPECT_EQ(list->list.back().gameId, "");
    EXPECT_EQ(list->list.back().url, "https://a.example/bad-type");
    for (const char* bad : {"", "{}", "[]", R"({"list": 3})", "{\"list\": [", "No have function"})
        EXPECT_FALSE(BannerDataList::Parse(bad)) << bad;
    // An empty array is still a list, so the parse succeeds with no banners in it.
    EXPECT_TRUE(BannerDataList::Parse(R"({"list": []})"));
}

TEST(BannerDataList, ASlotPicksThisGameFirstThenItsResultWeekThenTheDefault) {
    const auto list = BannerDataList::Parse(LIST)->list;
    struct Case {
        const char* gameKey;
        const char* slot;
        const char* url; // empty: none
    };
    // The first row shows that an exact game key beats list order: the general "Android" entry
    // stands before the "com.x.Game.Android" one, yet the latter is picked.
    const Case cases[] = {
        {"com.x.Game.Android", "home-fullscreen", "https://a.example/ours"},
        {"com.y.Other.Android", "home-fullscreen", "https://a.example/default"},
        {"com.x.Game.Android", "RESULT-week sky", "https://a.example/sky"}, // week match ignores case
        {"com.x.Game.Android", "result-Week Moon", ""},
        {"com.x.Game.Android", "home-banner", ""},
    };
    for (const Case& c : cases) {
        // No match is a null pointer, turned into empty text here so it compares equal to a row's
        // empty url.
        const BannerData* picked = PickBanner(list, c.gameKey, c.slot);
        EXPECT_EQ(picked ? picked->url : std::string(), c.url) << c.slot;
    }
}

TEST(BannerDataList, WeekBannersAreTheFirstPerForeignWeekOfAndroidBanners) {
    // The second argument names the game's own weeks, so the "ANDROID" banner for "week1" drops
    // out, as does the "ios" one. The two left keep their list order.
    const auto weeks = WeekBanners(BannerDataList::Parse(LIST)->list, {"week1", "week2"});
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].url, "https://a.example/sky"); // the second "Week Sky" is dropped
    EXPECT_EQ(weeks[1].url, "https://a.example/sand");
}

} // namespace
