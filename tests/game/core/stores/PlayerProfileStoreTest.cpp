/*
 * Checks the profile's skin choices and the timestamps that decide when cached songs and assets
 * are stale. Ages are measured against the fixture's frozen clock, so a time written as kNow minus
 * some hours has an exact age. Text that cannot be read as a time counts as expired, which leads
 * to a fresh load and not to old data being kept.
 */
#include "game/core/stores/PlayerProfileStore.h"

#include "PlayerDataFixture.h"
#include "game/core/stores/AssetCacheTimeData.h"
#include "game/core/stores/GameIntroSeenData.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/StoredDate.h"

#include <optional>
#include <string>
#include <vector>

namespace {
using game::PlayerDataSections;
using game::StoredDate;
using namespace std::chrono_literals;

class PlayerProfileStoreTest : public testsupport::PlayerDataTest {
protected:
    // Bound when the fixture is constructed, before SetUp opens the store, so only the reference
    // may be taken here; stored values are read later, in the tests.
    game::PlayerProfileStore& profile = PlayerDataSections::Instance().GetProfileData();
    // Song times are stored as local time, unlike the asset cache times further down, which are
    // stored as UTC.
    static std::string LocalCacheText(TimePoint t) {
        return StoredDate::ToCacheText(t, StoredDate::Zone::Local);
    }
};

TEST_F(PlayerProfileStoreTest, FreshProfileUsesEveryDefaultSkin) {
    EXPECT_EQ(profile.GetInUseCharacterId(), "default-hero");
    EXPECT_EQ(profile.GetInUseComboTextId(), "default-combo-text");
    const auto anyCustom = [&] {
        return profile.IsCustomCharacterInUse() || profile.IsCustomPartnerInUse() ||
               profile.IsCustomOpponentInUse() || profile.IsCustomNoteInUse() ||
               profile.IsCustomHealthBarInUse() || profile.IsCustomTouchEffectInUse() ||
               profile.IsCustomComboTextInUse();
    };
    EXPECT_FALSE(anyCustom());
    // The skin kinds share the InUseCharacter key and differ by prefix. An id other than the
    // default makes that kind custom.
    Prefs().SetString("combotext-InUseCharacter", "neon");
    EXPECT_TRUE(profile.IsCustomComboTextInUse());
    EXPECT_EQ(profile.GetPlayerName(), "Anonymous");
    EXPECT_FALSE(profile.HasPlayerName());
}

TEST_F(PlayerProfileStoreTest, CacheDatesExpireByAgeAndWhenUnreadable) {
    // The song data and its ads variant share a limit, so one column covers both.
    struct Case {
        const char* what;
        std::optional<std::string> stored; // none: never written
        bool songDataExpired;              // 48 hours
        bool songAssetExpired;             // 72 hours; never timed is not expired
    };
    // 49 hours is past the 48-hour limit but within 72, so only the song data expires; 73 hours is
    // past both. The "another form" row is just hours old and would be fresh if it were read, so
    // its expiry comes from the form alone.
    const std::vector<Case> cases = {
        {"never written", std::nullopt, true, false},
        {"47 hours ago", LocalCacheText(kNow - 47h), false, false},
        {"49 hours ago", LocalCacheText(kNow - 49h), true, false},
        {"73 hours ago", LocalCacheText(kNow - 73h), true, true},
        {"unreadable", "soon", true, true},
        {"another form", "2024-03-05 10:00", true, true},
        {"cleared by an older version", "01/01/0001 00:00", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the "never written" state could not be trusted to hold for a row placed
        // after others.
        Prefs().DeleteAll();
        if (c.stored) {
            Prefs().SetString("CachedSongDataKey", *c.stored);
            Prefs().SetString("CachedSongDataAdsKey", *c.stored);
            Prefs().SetString("SongAssetKey_s1", *c.stored);
        }
        EXPECT_EQ(profile.IsSongDataExpired(), c.songDataExpired);
        EXPECT_EQ(profile.IsSongDataAdsExpired(), c.songDataExpired);
        EXPECT_EQ(profile.IsSongAssetExpired("s1"), c.songAssetExpired);
    }
}

TEST_F(PlayerProfileStoreTest, WrittenTimesAndTheClearCacheButtonDecideExpiry) {
    profile.SetSongDataCacheTime(kNow);
    profile.SetSongAssetTime("s1", kNow - 80h);
    EXPECT_FALSE(profile.IsSongDataExpired());
    EXPECT_TRUE(profile.IsSongAssetExpired("s1"));
    // Deleting the time returns the asset to "never timed", which counts as not expired even
    // though it was 80 hours old a moment ago.
    profile.DeleteSongAssetTime("s1");
    EXPECT_FALSE(profile.IsSongAssetExpired("s1"));

    // To force song data to expire, the smallest date is written, which is older than any limit.
    profile.SetSongDataCacheTime(StoredDate::Smallest());
    profile.SetSongDataAdsCacheTime(StoredDate::Smallest());
    EXPECT_TRUE(profile.IsSongDataExpired());
    EXPECT_TRUE(profile.IsSongDataAdsExpired());
}

TEST_F(PlayerProfileStoreTest, AssetCacheTimesAreKeptPerSanitisedName) {
    game::AssetCacheTimeData& cache = PlayerDataSections::Instance().GetAssetCacheSection();
    const std::string name = "https://cdn.example/a b/pic?x=1.png";
    // The colon, slashes, space, question mark and equals sign are dropped while dots stay. Names
    // that differ only in dropped characters therefore share one entry.
    EXPECT_EQ(game::AssetCacheTimeData::KeyFor(name), "CachedAssetDataKey/httpscdn.exampleabpicx1.png");
    // The opposite of song assets, where a missing time means not expired.
    EXPECT_TRUE(cache.IsExpired(name)) << "never stored";

    cache.SetCacheTime(kNow - 10h, name);
    EXPECT_EQ(Prefs().GetString(game::AssetCacheTimeData::KeyFor(name)),
              StoredDate::ToCacheText(kNow - 10h, StoredDate::Zone::Utc));
    EXPECT_FALSE(cache.IsExpired(name));
    // The second argument is the limit in hours: 10 hours is within the default but past 9.
    EXPECT_TRUE(cache.IsExpired(name, 9));

    // Neither 13/45 nor 45/13 is a date, so the entry counts as expired.
    Prefs().SetString(game::AssetCacheTimeData::KeyFor(name), "13/45/2024 00:00");
    EXPECT_TRUE(cache.IsExpired(name));
}

TEST_F(PlayerProfileStoreTest, IntroMarkIsOneWhateverTheValue) {
    game::GameIntroSeenData& intros = PlayerDataSections::Instance().GetGameIntroData();
    EXPECT_FALSE(intros.IsGameIntroSeen("intro/a.mp4"));
    // Passing 0 still stores 1, so a call cannot be used to clear the mark. The name goes into the
    // key unchanged, slash included.
    intros.MarkGameIntroSeen("intro/a.mp4", 0);
    EXPECT_EQ(Prefs().GetInt("gameintro-intro/a.mp4"), 1);
    EXPECT_TRUE(intros.IsGameIntroSeen("intro/a.mp4"));
}

} // namespace
