/*
 * Drives the achievement, challenge and banner stores through PlayerDataSections and checks both
 * what their getters return and what they leave in the preferences. Several cases write or read a
 * preference key directly through Prefs(), so the key spellings and the stored forms are
 * themselves under test. The banner cases also depend on the wall clock, because a cached list is
 * judged fresh or expired by its saved date.
 */
#include "PlayerDataFixture.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "game/core/stores/AchievementStore.h"
#include "game/core/stores/AdsBannerStore.h"
#include "game/core/stores/ChallengeStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/StoredDate.h"
#include "game/core/text/TextUtil.h"

#include <memory>
#include <string>
#include <vector>

namespace {
using game::PlayerDataSections;
using Strings = std::vector<std::string>;

class ProgressStoresTest : public testsupport::PlayerDataTest {};

TEST_F(ProgressStoresTest, NoMissListKeepsEachSongOncePerWeek) {
    game::AchievementStore& store = PlayerDataSections::Instance().GetIdFlagData();
    Prefs().SetString("NoMissedSongsInWeekKey_3", ",a,,b,a");
    // Reading drops the empty pieces but keeps duplicates, so ",a,,b,a" comes back as a, b, a.
    EXPECT_EQ(store.GetNoMissSongs(3), (Strings{"a", "b", "a"}));
    // Adding is what removes duplicates: a, b, a plus c becomes a, b, c. The cleaned list is also
    // written back, as the raw value below shows.
    EXPECT_EQ(store.AddNoMissSong(3, "c"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(store.AddNoMissSong(3, "c"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(Prefs().GetString("NoMissedSongsInWeekKey_3"), "a,b,c");

    // An empty id adds nothing, and removing an id that is not in the list leaves the stored text
    // as it was.
    EXPECT_EQ(store.AddNoMissSong(3, ""), (Strings{"a", "b", "c"}));
    store.RemoveNoMissSong(3, "zzz");
    EXPECT_EQ(Prefs().GetString("NoMissedSongsInWeekKey_3"), "a,b,c");
    store.RemoveNoMissSong(3, "b");
    EXPECT_EQ(store.GetNoMissSongs(3), (Strings{"a", "c"}));
    // The week number is part of the key, so week 4 is untouched by the changes to week 3.
    EXPECT_TRUE(store.GetNoMissSongs(4).empty());
}

TEST_F(ProgressStoresTest, CollectingAnAchievementIsStoredAndReported) {
    auto sink = std::make_shared<engine::services::MemoryAnalyticsSink>();
    // The sink has to be registered before MarkCollected, because the event is read back from it.
    engine::services::Analytics::AddSink(sink);
    game::AchievementStore& store = PlayerDataSections::Instance().GetIdFlagData();
    EXPECT_FALSE(store.IsCollected("ach1"));
    store.MarkCollected("ach1");
    EXPECT_TRUE(store.IsCollected("ach1"));
    // One event in all: the IsCollected calls report nothing. The ASSERT also keeps the next line
    // from indexing an empty list.
    ASSERT_EQ(sink->Events().size(), 1u);
    EXPECT_EQ(sink->Events()[0].name, "ICustomGameEvent:OnCollectedAchievement:ach1");
    engine::services::Analytics::ClearSinks();

    store.IncrementCounter("wins");
    store.IncrementCounter("wins");
    EXPECT_EQ(store.GetCounter("wins"), 2);
}

TEST_F(ProgressStoresTest, ChallengePassMarksArePerChallengeAndAchievement) {
    game::ChallengeStore& store = PlayerDataSections::Instance().GetChallengeData();
    store.SetPassed("c1", "a1");
    store.SetPassedByAds("c1", "a1");
    EXPECT_TRUE(store.IsPassed("c1", "a1"));
    EXPECT_TRUE(store.IsPassedByAds("c1", "a1"));
    // A mark belongs to the pair of ids, so a1 being passed says nothing about a2 in the same
    // challenge.
    EXPECT_FALSE(store.IsPassed("c1", "a2"));
    store.ClearPassedByAds("c1", "a1");
    EXPECT_FALSE(store.IsPassedByAds("c1", "a1"));
    // Clearing stores a 0 and keeps the key; a deleted key would give the default of -1 here.
    EXPECT_EQ(Prefs().GetInt("ChallengeStorage_GetOverByAds_c1_a1", -1), 0);
    EXPECT_FALSE(store.IsAllChallengesUnlocked());
    store.UnlockAllChallenges();
    EXPECT_TRUE(store.IsAllChallengesUnlocked());
}

TEST_F(ProgressStoresTest, UnusableBannerCacheLoadsAsAnExpiredEmptyList) {
    game::AdsBannerStore& store = PlayerDataSections::Instance().GetBannerAdsData();
    // These are texts that do not parse, or that parse to something other than an object. Loading
    // must not throw for them.
    for (const char* cached : {"", "{not json", "[1,2]", "\"text\"", "null"}) {
        SCOPED_TRACE(cached);
        Prefs().SetString("AdsBannersCacheKey", cached);
        const game::CloudAdsBannerCollection loaded = store.LoadBanners();
        EXPECT_TRUE(loaded.banners.empty());
        EXPECT_TRUE(loaded.Expired());
    }
    Prefs().DeleteKey("AdsBannersCacheKey");
    EXPECT_TRUE(store.LoadBanners().Expired());
    // Here the JSON is well formed and only the date is unusable: one lies in year 1, the other is
    // no date.
    for (const char* saved : {"01/01/0001 00:00:00", "later"}) {
        Prefs().SetString("AdsBannersCacheKey",
                          std::string(R"({"banners":[],"savedDate":")") + saved + "\"}");
        EXPECT_TRUE(store.LoadBanners().Expired()) << saved;
    }
}

TEST_F(ProgressStoresTest, BannerCacheDateIsIsoAndOlderFormsStillRead) {
    game::AdsBannerStore& store = PlayerDataSections::Instance().GetBannerAdsData();
    store.SaveBanners(game::CloudAdsBannerCollection{});
    const std::string saved = store.LoadBanners().savedDate;
    // In a form such as 2024-03-05T10:00:00 the character at index 4 is the hyphen after the year;
    // in 03/05/2024 it is a digit.
    EXPECT_EQ(saved.substr(4, 1), "-") << saved;
    EXPECT_NE(saved.find('T'), std::string::npos) << saved;
    EXPECT_FALSE(store.LoadBanners().Expired());
    // The older text is written in local time, so it must be read as local time too, or its age
    // would be off by the zone's offset.
    const std::string old =
        game::StoredDate::ToCacheText(kNow - std::chrono::hours{1}, game::StoredDate::Zone::Local);
    Prefs().SetString("AdsBannersCacheKey", R"({"banners":[],"savedDate":")" + old + "\"}");
    EXPECT_FALSE(store.LoadBanners().Expired()) << old;
}

TEST_F(ProgressStoresTest, BannerCacheRoundTripsAndAgesOut) {
    game::AdsBannerStore& store = PlayerDataSections::Instance().GetBannerAdsData();
    game::CloudAdsBannerCollection list;
    list.banners.push_back(
        {"b1", "home-banner", "Hi\\n", "https://x", "", "https://x/i.png", {"pkg"}, "2.0"});
    list.bannerOrders = {"b1"};
    store.SaveBanners(list);

    const game::CloudAdsBannerCollection loaded = store.LoadBanners();
    // Comparing the JSON texts checks the serialised fields at once, among them the backslash and
    // n in "Hi\\n", which must survive escaping.
    EXPECT_EQ(game::TextUtil::ToJsonText(loaded), game::TextUtil::ToJsonText(list));
    EXPECT_FALSE(loaded.Expired());
    // Only the clock moves; the cache is not rewritten, so the same stored list goes from fresh to
    // expired.
    engine::WallClock::Set(kNow + std::chrono::hours{game::GameConfig::CLOUD_ADS_BANNER_EXPIRY_HOURS});
    EXPECT_TRUE(store.LoadBanners().Expired());

    EXPECT_FALSE(store.IsBannerClicked("b1"));
    store.MarkBannerClicked("b1");
    EXPECT_TRUE(store.IsBannerClicked("b1"));
}

} // namespace
