// The records that arrive from files and servers (songs, catalogues, house banners) declare their
// fields once. What they write and what they report about bad data are part of their form (cached
// catalogues are read back; tools compare the files), so these cases hold the exact text the
// hand-written readers and writers produced before the records were declared.

#include "game/core/records/ForgivingFields.h"

#include "../../../engine/res/LogCapture.h"
#include "game/core/records/Song.h"
#include "game/core/services/CloudAdsBannerCollection.h"
#include "game/songs/CatalogueRecords.h"
#include "game/songs/SongData.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {
namespace {

// Every known member holds something other than its default, so a member that is not read or not
// written shows up in the result. The two song URLs replace the four default entries instead of
// joining them. "unknownKey" is dropped without a report.
static const char* SONG_FULL =
    R"({"songName":"Lantern Walk","singer":"Rival","id":"lantern","fileId":"lantern_f",
 "speedMultipleEasy":0.75,"speedMultiple":1.25,"speedMultipleHard":1.5,"speedMultipleHell":2.0,"hasVocal":false,
 "week":3,"weekId":"w3","myCharacterIcon":"hero","opCharacterIcon":"op","isDataSwap":true,"isSelectBackground":false,
 "isIncludeInBuild":false,"isFastFollow":true,"isInstallTime":true,"isMappingNote":true,"hasNoteUpMode":false,
 "isFreePlayOnly":true,"startTime":1.5,"endTime":90.25,"isConvertData":true,"numCoinBonusEasy":5,"numCoinBonus":10,
 "numCoinBonusHard":15,"numCoinBonusHell":20,"unlockType":2,"numCoinUnlock":300,"songType":1,"songAdsUrl":"http://ads",
 "unlock":true,"IsOnline":true,"hasSongData":false,"costAds":4,"songNameUnicode":"lantern walk","singerUnicode":"rival",
 "heroIconAssetUrl":"http://h","opIconAssetUrl":"http://o",
 "songUrlCollection":{"songUrls":[{"difficultMode":1,"assetUrl":"http://n"},{"difficultMode":2,"assetUrl":"http://h2"}]},
 "StartAnimationPrefabId":"intro","unknownKey":1})";
// Numbers are bent to fit: week 2.9 becomes 2, numCoinUnlock 1e12 stops at 2147483647, and
// speedMultipleHard 1e300 overflows to infinity and is then held to 4. A boolean passes as a
// number, so startTime true reads as 1.0, but a number does not pass as a boolean, so hasVocal
// keeps true. Null counts as absent and is not reported. singerUnicode is refused, stays empty,
// and is then filled from singer with the accents removed: "Duc Anh".
static const char* SONG_BAD =
    R"({"id":"bad","songName":5,"singer":"Đức Anh","week":2.9,"numCoinUnlock":1e12,"numCoinBonus":-1e12,
 "unlockType":"x","songType":1.9,"hasVocal":1,"speedMultiple":"fast","speedMultipleHard":1e300,"startTime":true,
 "endTime":7,"songUrlCollection":{"songUrls":[1,{"difficultMode":2.5,"assetUrl":3}]},"songNameUnicode":null,
 "singerUnicode":7,"weekId":null})";
// The collection is an object but its list is a string. The four default entries, modes 0 to 3
// with empty addresses, stay in place and one report is made.
static const char* SONG_URLS_NOT_LIST = R"({"id":"u","songUrlCollection":{"songUrls":"nope"}})";
// Here the collection itself is not an object. The result is the same four default entries, but
// this case is passed over with no report.
static const char* SONG_URLS_NOT_OBJECT = R"({"id":"v","songUrlCollection":"x"})";
// A record that is not an object at all yields a fully default song, again without a report.
static const char* SONG_NOT_OBJECT = R"([1,2])";
// Damage is contained at different levels. In a list of records only the bad entry goes: the 3 in
// listSong is skipped, and song b survives with its week back at 1. In a list of strings one bad
// entry costs the whole list, so ["a",2] loses "a" as well. A list that is something else, like
// modInfos, is left empty. Song a has no songNameUnicode, so it is written with "A" taken from
// songName.
static const char* SONG_DATA = R"({"listSong":[{"id":"a","songName":"A"},3,{"id":"b","week":"two"}],
 "eventData":{"eventId":"ev"},"listNewSongsID":["a",2],"listHotSongsID":["h"],
 "weeksRelationships":[{"weekId":"w1","nextWeeksId":["w2"],"previousWeeksId":[],"nextWeeksIdCanUnlock":["w3"]},"x"],
 "modInfos":{"not":"list"},"cloudSongDataUrl":"http://x"})";
// A relationship whose weekId is a number is kept with an empty id, since the entry itself is an
// object. Mod "m" loses its tags to the stray 1 but keeps its name, icon and weeks. The string in
// eventData gives a default event without a report, and members that are merely absent, such as
// the song id lists, are silent too.
static const char* SONG_DATA_2 = R"({"listSong":"no","eventData":"ev","weeksRelationships":[{"weekId":5}],
 "modInfos":[{"modId":"m","modName":"n","icon":"i","tags":["t",1],"listWeekId":["w"]},{"modId":"m2","tags":["a"]}],
 "cloudSongDataUrl":9})";
// week 1.7 is cut to 1 without a report, while the number in weekName is a wrong type: it is
// reported and the name stays empty.
static const char* WEEK_INFO = R"({"week":1.7,"weekId":"w","weekName":3,"iconMyPlayer":"me","iconOP":"op"})";
// The 5 among the banners is dropped silently, unlike a stray entry among songs, which is
// reported. The third banner is kept with empty members, and its single string "p" is not turned
// into a list of one. alwaysExpired is accepted without a report but is not part of the written
// text.
static const char* BANNERS =
    R"({"banners":[{"id":"b1","adsId":"a","text":"t","url":"u","bgUrl":"bg","imageUrl":"im",
 "gamePackageIds":["p1","p2"],"gameVersion":"1.0"},5,{"id":7,"gamePackageIds":"p"}],"bannerOrders":["b1"],
 "savedDate":"01/02/2024 10:00","alwaysExpired":true})";
// Each of the three members has the wrong shape: an object for a list, a number in a list of
// strings, a number for a date text.
static const char* BANNERS_NOT_LIST = R"({"banners":{"a":1},"bannerOrders":[1],"savedDate":3})";

// Reads text into a new record and writes that record out again, so a member the text does not set
// appears with its default.
template <class Record>
std::string RoundTrip(const char* text) {
    Record record;
    from_json(nlohmann::json::parse(text), record);
    // The ordered form keeps members in the order they are written. Plain nlohmann::json sorts
    // keys by name, and the exact text comparison would then say nothing about declared order.
    nlohmann::ordered_json written;
    to_json(written, record);
    return written.dump();
}

std::string CatalogueRoundTrip(const char* text) {
    // A catalogue that cannot be read gives "none", which matches no expected text, so the case
    // fails with a readable difference instead of dereferencing an empty value.
    const auto catalogue = SongData::FromJson(nlohmann::json::parse(text));
    return catalogue ? catalogue->ToJson().dump() : "none";
}

// What the log said, one report a line.
std::vector<std::string> Reports(const restest::LogCapture& log) {
    // The logger ends its lines with a newline; it is stripped so the expected reports can be
    // written as plain sentences.
    std::vector<std::string> lines = log.Lines();
    for (std::string& line : lines)
        while (!line.empty() && line.back() == '\n') line.pop_back();
    return lines;
}

// One input with the full outcome expected of it, both the text written and the log.
struct Case {
    const char* name;
    // Deferred so that reading starts only once the loop below has a log capture open; run
    // earlier, its reports would be missed.
    std::function<std::string()> run;
    // Compared as text, so member order and number form count as well: a whole-number speed must
    // come out as 2.0, not 2.
    std::string written;
    // In the order they are logged. Reports about a song carry its id, even for songName, which is
    // declared ahead of id, so the id has to be known before the other members are checked. Adding
    // or moving a field can change this order.
    std::vector<std::string> reports;
};

// To add a field to a record, extend the expected text of each case that writes that record, at
// the place where the field is declared.
TEST(ForgivingFieldsTest, RecordsWriteAndReportExactlyTheirEarlierForm) {
    const std::vector<Case> cases = {
        {"song_full",
         [] { return RoundTrip<Song>(SONG_FULL); },
         R"({"songName":"Lantern Walk","singer":"Rival","id":"lantern","fileId":"lantern_f","speedMultipleEasy":0.75,"speedMultiple":1.25,"speedMultipleHard":1.5,"speedMultipleHell":2.0,"hasVocal":false,"week":3,"weekId":"w3","myCharacterIcon":"hero","opCharacterIcon":"op","isDataSwap":true,"isSelectBackground":false,"isIncludeInBuild":false,"isFastFollow":true,"isInstallTime":true,"isMappingNote":true,"hasNoteUpMode":false,"isFreePlayOnly":true,"startTime":1.5,"endTime":90.25,"isConvertData":true,"numCoinBonusEasy":5,"numCoinBonus":10,"numCoinBonusHard":15,"numCoinBonusHell":20,"unlockType":2,"numCoinUnlock":300,"songType":1,"songAdsUrl":"http://ads","unlock":true,"IsOnline":true,"hasSongData":false,"costAds":4,"songNameUnicode":"lantern walk","singerUnicode":"rival","heroIconAssetUrl":"http://h","opIconAssetUrl":"http://o","songUrlCollection":{"songUrls":[{"difficultMode":1,"assetUrl":"http://n"},{"difficultMode":2,"assetUrl":"http://h2"}]},"StartAnimationPrefabId":"intro"})",
         {}},
        {"song_bad",
         [] { return RoundTrip<Song>(SONG_BAD); },
         R"({"songName":"","singer":"Đức Anh","id":"bad","fileId":"","speedMultipleEasy":1.0,"speedMultiple":1.0,"speedMultipleHard":4.0,"speedMultipleHell":1.0,"hasVocal":true,"week":2,"weekId":"","myCharacterIcon":"","opCharacterIcon":"","isDataSwap":false,"isSelectBackground":true,"isIncludeInBuild":true,"isFastFollow":false,"isInstallTime":false,"isMappingNote":false,"hasNoteUpMode":true,"isFreePlayOnly":false,"startTime":1.0,"endTime":7.0,"isConvertData":false,"numCoinBonusEasy":-1,"numCoinBonus":-1,"numCoinBonusHard":-1,"numCoinBonusHell":-1,"unlockType":1,"numCoinUnlock":2147483647,"songType":1,"songAdsUrl":"","unlock":false,"IsOnline":false,"hasSongData":true,"costAds":0,"songNameUnicode":"","singerUnicode":"Duc Anh","heroIconAssetUrl":"","opIconAssetUrl":"","songUrlCollection":{"songUrls":[{"difficultMode":2,"assetUrl":""}]},"StartAnimationPrefabId":""})",
         {"song bad: member 'songName' has the wrong type (number), default kept",
          "song bad: member 'speedMultiple' has the wrong type (string), default kept",
          "song bad: member 'hasVocal' has the wrong type (number), default kept",
          "song bad: member 'unlockType' has the wrong type (string), default kept",
          "song bad: member 'singerUnicode' has the wrong type (number), default kept",
          "song url collection: skipped an entry that is not an object",
          "song url: member 'assetUrl' has the wrong type (number), default kept",
          // An oversized speed is held to the playable range once the record is read.
          "song bad: speedMultipleHard inf is outside 0.25 to 4; 4 used",
          // A bonus no balance can take counts as none given: the configured default.
          "song bad: numCoinBonus -2147483648 is outside 0 to 1000000; the default bonus used"}},
        {"song_urls_not_list",
         [] { return RoundTrip<Song>(SONG_URLS_NOT_LIST); },
         R"({"songName":"","singer":"","id":"u","fileId":"","speedMultipleEasy":1.0,"speedMultiple":1.0,"speedMultipleHard":1.0,"speedMultipleHell":1.0,"hasVocal":true,"week":1,"weekId":"","myCharacterIcon":"","opCharacterIcon":"","isDataSwap":false,"isSelectBackground":true,"isIncludeInBuild":true,"isFastFollow":false,"isInstallTime":false,"isMappingNote":false,"hasNoteUpMode":true,"isFreePlayOnly":false,"startTime":0.0,"endTime":0.0,"isConvertData":false,"numCoinBonusEasy":-1,"numCoinBonus":-1,"numCoinBonusHard":-1,"numCoinBonusHell":-1,"unlockType":1,"numCoinUnlock":-1,"songType":0,"songAdsUrl":"","unlock":false,"IsOnline":false,"hasSongData":true,"costAds":0,"songNameUnicode":"","singerUnicode":"","heroIconAssetUrl":"","opIconAssetUrl":"","songUrlCollection":{"songUrls":[{"difficultMode":0,"assetUrl":""},{"difficultMode":1,"assetUrl":""},{"difficultMode":2,"assetUrl":""},{"difficultMode":3,"assetUrl":""}]},"StartAnimationPrefabId":""})",
         {"song url collection: 'songUrls' is not a list, default kept"}},
        {"song_urls_not_object",
         [] { return RoundTrip<Song>(SONG_URLS_NOT_OBJECT); },
         R"({"songName":"","singer":"","id":"v","fileId":"","speedMultipleEasy":1.0,"speedMultiple":1.0,"speedMultipleHard":1.0,"speedMultipleHell":1.0,"hasVocal":true,"week":1,"weekId":"","myCharacterIcon":"","opCharacterIcon":"","isDataSwap":false,"isSelectBackground":true,"isIncludeInBuild":true,"isFastFollow":false,"isInstallTime":false,"isMappingNote":false,"hasNoteUpMode":true,"isFreePlayOnly":false,"startTime":0.0,"endTime":0.0,"isConvertData":false,"numCoinBonusEasy":-1,"numCoinBonus":-1,"numCoinBonusHard":-1,"numCoinBonusHell":-1,"unlockType":1,"numCoinUnlock":-1,"songType":0,"songAdsUrl":"","unlock":false,"IsOnline":false,"hasSongData":true,"costAds":0,"songNameUnicode":"","singerUnicode":"","heroIconAssetUrl":"","opIconAssetUrl":"","songUrlCollection":{"songUrls":[{"difficultMode":0,"assetUrl":""},{"difficultMode":1,"assetUrl":""},{"difficultMode":2,"assetUrl":""},{"difficultMode":3,"assetUrl":""}]},"StartAnimationPrefabId":""})",
         {}},
        {"song_not_object",
         [] { return RoundTrip<Song>(SONG_NOT_OBJECT); },
         R"({"songName":"","singer":"","id":"","fileId":"","speedMultipleEasy":1.0,"speedMultiple":1.0,"speedMultipleHard":1.0,"speedMultipleHell":1.0,"hasVocal":true,"week":1,"weekId":"","myCharacterIcon":"","opCharacterIcon":"","isDataSwap":false,"isSelectBackground":true,"isIncludeInBuild":true,"isFastFollow":false,"isInstallTime":false,"isMappingNote":false,"hasNoteUpMode":true,"isFreePlayOnly":false,"startTime":0.0,"endTime":0.0,"isConvertData":false,"numCoinBonusEasy":-1,"numCoinBonus":-1,"numCoinBonusHard":-1,"numCoinBonusHell":-1,"unlockType":1,"numCoinUnlock":-1,"songType":0,"songAdsUrl":"","unlock":false,"IsOnline":false,"hasSongData":true,"costAds":0,"songNameUnicode":"","singerUnicode":"","heroIconAssetUrl":"","opIconAssetUrl":"","songUrlCollection":{"songUrls":[{"difficultMode":0,"assetUrl":""},{"difficultMode":1,"assetUrl":""},{"difficultMode":2,"assetUrl":""},{"difficultMode":3,"assetUrl":""}]},"StartAnimationPrefabId":""})",
         {}},
        {"song_data",
         [] { return CatalogueRoundTrip(SONG_DATA); },
         R"({"listSong":[{"songName":"A","singer":"","id":"a","fileId":"","speedMultipleEasy":1.0,"speedMultiple":1.0,"speedMultipleHard":1.0,"speedMultipleHell":1.0,"hasVocal":true,"week":1,"weekId":"","myCharacterIcon":"","opCharacterIcon":"","isDataSwap":false,"isSelectBackground":true,"isIncludeInBuild":true,"isFastFollow":false,"isInstallTime":false,"isMappingNote":false,"hasNoteUpMode":true,"isFreePlayOnly":false,"startTime":0.0,"endTime":0.0,"isConvertData":false,"numCoinBonusEasy":-1,"numCoinBonus":-1,"numCoinBonusHard":-1,"numCoinBonusHell":-1,"unlockType":1,"numCoinUnlock":-1,"songType":0,"songAdsUrl":"","unlock":false,"IsOnline":false,"hasSongData":true,"costAds":0,"songNameUnicode":"A","singerUnicode":"","heroIconAssetUrl":"","opIconAssetUrl":"","songUrlCollection":{"songUrls":[{"difficultMode":0,"assetUrl":""},{"difficultMode":1,"assetUrl":""},{"difficultMode":2,"assetUrl":""},{"difficultMode":3,"assetUrl":""}]},"StartAnimationPrefabId":""},{"songName":"","singer":"","id":"b","fileId":"","speedMultipleEasy":1.0,"speedMultiple":1.0,"speedMultipleHard":1.0,"speedMultipleHell":1.0,"hasVocal":true,"week":1,"weekId":"","myCharacterIcon":"","opCharacterIcon":"","isDataSwap":false,"isSelectBackground":true,"isIncludeInBuild":true,"isFastFollow":false,"isInstallTime":false,"isMappingNote":false,"hasNoteUpMode":true,"isFreePlayOnly":false,"startTime":0.0,"endTime":0.0,"isConvertData":false,"numCoinBonusEasy":-1,"numCoinBonus":-1,"numCoinBonusHard":-1,"numCoinBonusHell":-1,"unlockType":1,"numCoinUnlock":-1,"songType":0,"songAdsUrl":"","unlock":false,"IsOnline":false,"hasSongData":true,"costAds":0,"songNameUnicode":"","singerUnicode":"","heroIconAssetUrl":"","opIconAssetUrl":"","songUrlCollection":{"songUrls":[{"difficultMode":0,"assetUrl":""},{"difficultMode":1,"assetUrl":""},{"difficultMode":2,"assetUrl":""},{"difficultMode":3,"assetUrl":""}]},"StartAnimationPrefabId":""}],"eventData":{"eventId":"ev"},"listNewSongsID":[],"listHotSongsID":["h"],"weeksRelationships":[{"weekId":"w1","nextWeeksId":["w2"],"previousWeeksId":[],"nextWeeksIdCanUnlock":["w3"]}],"modInfos":[],"cloudSongDataUrl":"http://x"})",
         {"song data: skipped an entry of 'listSong' that is not an object",
          "song b: member 'week' has the wrong type (string), default kept",
          "song data: member 'listNewSongsID' has the wrong type (array), default kept",
          "song data: skipped an entry of 'weeksRelationships' that is not an object",
          "song data: 'modInfos' is not a list, left empty"}},
        {"song_data_2",
         [] { return CatalogueRoundTrip(SONG_DATA_2); },
         R"({"listSong":[],"eventData":{"eventId":""},"listNewSongsID":[],"listHotSongsID":[],"weeksRelationships":[{"weekId":"","nextWeeksId":[],"previousWeeksId":[],"nextWeeksIdCanUnlock":[]}],"modInfos":[{"modId":"m","modName":"n","icon":"i","tags":[],"listWeekId":["w"]},{"modId":"m2","modName":"","icon":"","tags":["a"],"listWeekId":[]}],"cloudSongDataUrl":""})",
         {"song data: 'listSong' is not a list, left empty",
          "week relationship: member 'weekId' has the wrong type (number), default kept",
          "mod info: member 'tags' has the wrong type (array), default kept",
          "song data: member 'cloudSongDataUrl' has the wrong type (number), default kept"}},
        {"week_info",
         [] { return RoundTrip<WeekInfo>(WEEK_INFO); },
         R"({"week":1,"weekId":"w","weekName":"","iconMyPlayer":"me","iconOP":"op"})",
         {"week info: member 'weekName' has the wrong type (number), default kept"}},
        {"banners",
         [] { return RoundTrip<CloudAdsBannerCollection>(BANNERS); },
         R"({"banners":[{"id":"b1","adsId":"a","text":"t","url":"u","bgUrl":"bg","imageUrl":"im","gamePackageIds":["p1","p2"],"gameVersion":"1.0"},{"id":"","adsId":"","text":"","url":"","bgUrl":"","imageUrl":"","gamePackageIds":[],"gameVersion":""}],"bannerOrders":["b1"],"savedDate":"01/02/2024 10:00"})",
         {"banner: member 'id' has the wrong type (number), default kept",
          "banner: member 'gamePackageIds' has the wrong type (string), default kept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so reports from one record are not counted against the
        // next.
        restest::LogCapture log;
        // Must come before the log is compared, since this call does the reading and writing that
        // fills it.
        EXPECT_EQ(c.run(), c.written);
        // The whole list is compared, so an unexpected extra report fails the case just as a
        // missing one does. An empty list states that the input is accepted in silence.
        EXPECT_EQ(Reports(log), c.reports);
    }
}

// Bad banner data still leaves a usable collection: the lists are empty, and the three problems
// are logged in turn without stopping the read.
TEST(ForgivingFieldsTest, ABannerListThatIsNotAListReadsAsNoBanners) {
    restest::LogCapture log;
    CloudAdsBannerCollection banners;
    from_json(nlohmann::json::parse(BANNERS_NOT_LIST), banners);
    EXPECT_TRUE(banners.banners.empty());
    EXPECT_TRUE(banners.bannerOrders.empty());
    EXPECT_FALSE(banners.alwaysExpired);
    // The outer parentheses keep the commas of the braced list from being taken as separators
    // between macro arguments.
    EXPECT_EQ(Reports(log),
              (std::vector<std::string>{
                  "banner list: 'banners' is not a list",
                  "banner list: member 'bannerOrders' has the wrong type (array), default kept",
                  "banner list: member 'savedDate' has the wrong type (number), default kept"}));
}

TEST(ForgivingFieldsTest, AWrittenRecordReadsBackToTheSameText) {
    // The first pass is the reference, not SONG_FULL itself, which has line breaks and an unknown
    // key that writing does not reproduce.
    const std::string once = RoundTrip<Song>(SONG_FULL);
    EXPECT_EQ(RoundTrip<Song>(once.c_str()), once);
    // This source is damaged on purpose. One pass drops the bad entries and fills in defaults, and
    // from then on the text must stay put: a coin bonus of -1 has to read back as -1, and the
    // filled songNameUnicode "A" must not change. A cached catalogue would otherwise drift a
    // little with every load and save.
    const std::string catalogue = CatalogueRoundTrip(SONG_DATA);
    EXPECT_EQ(CatalogueRoundTrip(catalogue.c_str()), catalogue);
}

} // namespace
} // namespace game
