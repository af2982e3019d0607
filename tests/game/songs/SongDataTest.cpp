/*
 * Checks how the song catalogue is written to JSON, read back and filtered. Catalogues are either
 * built in code or parsed from text with deliberate mistakes, then inspected member by member.
 * Reading is expected to be lenient inside the catalogue but strict about the root, which must be
 * a complete JSON object.
 */
#include "game/songs/SongData.h"

#include "game/core/stores/PlayerDataFixture.h"

#include <nlohmann/json.hpp>
#include <string>

namespace {
using game::SongData;

// The fixture supplies root, the folder under which the cache paths are expected.
class SongDataTest : public testsupport::PlayerDataTest {};

TEST_F(SongDataTest, CatalogueJsonRoundTrips) {
    SongData data;
    game::Song first("s1", "f1", "Đường", "Ca sĩ", true, false, true, true);
    first.week = 3;
    first.unlockType = game::SongUnlockType::BY_COIN;
    first.numCoinUnlock = 250;
    first.speedMultipleHell = 1.5f;
    first.isIncludeInBuild = false;
    // Slot 3 belongs to the hell difficulty, as the AssetUrl check below confirms. A new song must
    // already have four slots for this write to be valid.
    first.songUrlCollection->songUrls[3].assetUrl = "https://cdn/s1-hell";
    data.listSong.push_back(first);
    // A song with nothing but an id takes the default values through the round trip too.
    data.listSong.emplace_back().id = "s2";
    data.eventData.eventId = "xmas";
    data.listNewSongsID = {"s2"};
    data.listHotSongsID = {"s1", "s2"};
    data.weeksRelationships.push_back({"w1", {"w2"}, {}, {"w2", "w3"}});
    data.modInfos.push_back({"m1", "Mod", "icon", {"t"}, {"w1"}});
    data.cloudSongDataUrl = "https://cdn/songdata";

    const std::string text = data.ToJson().dump();
    const auto read = SongData::FromJsonText(text);
    ASSERT_TRUE(read);
    // Comparing the two dumps covers all that ToJson writes without naming each member. The checks
    // after it look at values through the members and getters.
    EXPECT_EQ(read->ToJson().dump(), text);
    EXPECT_EQ(read->listSong[0].songNameUnicode, "Duong");
    EXPECT_EQ(read->listSong[0].GetCoinUnlockPrice(), 250);
    EXPECT_EQ(read->listSong[0].AssetUrl(game::GameDifficulty::hell), "https://cdn/s1-hell");
    EXPECT_EQ(read->weeksRelationships[0].nextWeeksIdCanUnlock, (std::vector<std::string>{"w2", "w3"}));
}

TEST_F(SongDataTest, BadEntriesCostOnlyThemselves) {
    const auto read = SongData::FromJsonText(R"({
        "listSong": [
            {"id": "ok", "songName": "Crème", "week": 2.9, "hasVocal": "yes", "unlockType": 2},
            17,
            {"id": "big", "numCoinUnlock": 1e30, "songUrlCollection": {"songUrls": [3, {"difficultMode": 1}]}}
        ],
        "listHotSongsID": "s1",
        "weeksRelationships": {"weekId": "w1"}
    })");
    ASSERT_TRUE(read);
    // The bare 17 is dropped, so "big" moves up to index 1.
    ASSERT_EQ(read->listSong.size(), 2u);
    const game::Song& ok = read->listSong[0];
    EXPECT_EQ(ok.week, 2);
    EXPECT_TRUE(ok.hasVocal) << "mistyped member keeps its default";
    EXPECT_EQ(ok.unlockType, game::SongUnlockType::BY_COIN);
    EXPECT_EQ(ok.songNameUnicode, "Creme") << "folded names are made when the catalogue has none";
    // Without a "songUrlCollection" the four default slots stay. "big" supplies its own list,
    // which replaces them and keeps just its one valid object.
    EXPECT_EQ(ok.songUrlCollection->songUrls.size(), 4u);
    // 1e30 does not fit an int and is clamped to the largest one.
    EXPECT_EQ(read->listSong[1].numCoinUnlock, 2147483647);
    EXPECT_EQ(read->listSong[1].songUrlCollection->songUrls.size(), 1u);
    EXPECT_TRUE(read->listHotSongsID.empty());
    EXPECT_TRUE(read->weeksRelationships.empty());

    // Damage to the root is not forgiven: an array or a text cut short gives no catalogue at all.
    EXPECT_FALSE(SongData::FromJsonText("[]"));
    EXPECT_FALSE(SongData::FromJsonText("{\"listSong\": ["));
}

TEST_F(SongDataTest, CachePathsLieInTheDataFolderAndExpiryComesFromTheProfile) {
    EXPECT_EQ(SongData::AbsoluteCachedSongDataAssetPath(),
              (root / "Cached/SongData/cachedSongData").string());
    EXPECT_EQ(SongData::AbsoluteCachedSongDataAdsAssetPath(),
              (root / "Cached/SongDataAds/cachedSongDataAds").string());
    EXPECT_TRUE(SongData::IsExpired()) << "never stored";

    SongData data;
    data.listSong.emplace_back().id = "packaged";
    game::Song remote;
    remote.id = "remote";
    remote.isIncludeInBuild = false;
    data.listSong.push_back(remote);
    // With no filter, only the song included in the build counts. The filter adds songs rather
    // than narrowing the list: "packaged" does not satisfy it, yet both are returned.
    EXPECT_EQ(data.listSongOffline(nullptr).size(), 1u);
    EXPECT_EQ(data.listSongOffline([](const game::Song& s) { return s.id == "remote"; }).size(), 2u);
}

} // namespace
