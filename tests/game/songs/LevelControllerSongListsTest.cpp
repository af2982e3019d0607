/*
 * Checks how LevelController turns a song catalogue into the lists the game shows. PrepareListSong
 * orders and renumbers the weeks and sets unlock rules and prices, writing into the catalogue's
 * own records; SetGameMode and ChangeListSongWeek then decide what listSong holds. The last tests
 * cover the recommendations drawn from those songs. GameConfig values are read while the lists are
 * prepared, so the tests set them before Create or PrepareListSong.
 */
#include "LevelControllerTestSupport.h"

#include <gtest/gtest.h>
#include <set>

namespace game::test {
namespace {

std::vector<int> Weeks(const std::vector<Song>& songs) {
    std::vector<int> weeks;
    for (const Song& song : songs) weeks.push_back(song.week);
    return weeks;
}

// The digits count weeks from one: 312 puts week 2 first (c, e), then week 0 (a, d), then week 1
// (b), and these become weeks 0, 1 and 2. Songs within a week keep their catalogue order.
TEST_F(LevelControllerTest, WeekOrderDigitsReorderAndRenumberTheWeeks) {
    GameConfig::SEED_WEEK_SORT = 312;
    LevelController* controller = Create(Catalogue({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 0}, {"e", 2}}));
    EXPECT_EQ(Ids(controller->listSongBase), (std::vector<std::string>{"c", "e", "a", "d", "b"}));
    EXPECT_EQ(Weeks(controller->listSongBase), (std::vector<int>{0, 0, 1, 1, 2}));
    EXPECT_EQ(controller->songData->listSong[1].week, 2) << "the catalogue's own records are renumbered";
    EXPECT_EQ(Ids(controller->listSong), Ids(controller->listSongBase));
}

TEST_F(LevelControllerTest, WeekOrderSkipsRepeatsAndOtherCharactersAndKeepsUnnamedWeeks) {
    struct Case {
        int order;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases = {
        {2112, {"b", "a", "c", "d"}}, // the second "1" and "2" would list songs twice
        {-2, {"b", "a", "c", "d"}},   // the sign is not a digit
        {3, {"c", "a", "b", "d"}},    // weeks no digit names follow in catalogue order
    };
    for (const Case& c : cases) {
        GameConfig::SEED_WEEK_SORT = c.order;
        // A new catalogue is needed for each order, because preparing one renumbers its songs.
        auto catalogue = Catalogue({{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}});
        // The controller is made in the first round and reused after that.
        LevelController* controller = LevelController::ins() ? LevelController::ins() : Create(nullptr);
        controller->PrepareListSong(catalogue);
        EXPECT_EQ(Ids(controller->listSongBase), c.ids) << "order " << c.order;
        EXPECT_EQ(Weeks(controller->listSongBase), (std::vector<int>{0, 1, 2, 3})) << "order " << c.order;
    }
}

// With a step of 5, indexes 5, 10 and 15 are sold for coins. The price starts at 100 and rises by
// 50 each time, so index 15 costs 100 + 2 * 50 = 200. A maximum of 0 sets no cap.
TEST_F(LevelControllerTest, PricesEveryNthSongForCoinsAndTheRestForAds) {
    GameConfig::NUM_SONGS_STEP_UNLOCK_BY_COIN = 5;
    GameConfig::NUM_COIN_UNLOCK_SONG = 100;
    GameConfig::NUM_COIN_INCREASE_SONG = 50;
    GameConfig::MAX_COIN_TO_UNLOCK_SONG = 0;
    std::vector<SongEntry> entries;
    for (int i = 0; i < 17; ++i) entries.push_back({"s" + std::to_string(i), 0});
    auto catalogue = Catalogue(entries);
    catalogue->listSong[0].unlockType = SongUnlockType::ALL;
    catalogue->listSong[7].unlockType = SongUnlockType::BY_COIN;
    catalogue->listSong[7].numCoinUnlock = 300;
    catalogue->listSong[10].unlockType = SongUnlockType::BY_COIN; // no own price: re-priced
    Create(catalogue);

    const auto& songs = catalogue->listSong;
    EXPECT_EQ(songs[0].unlockType, SongUnlockType::ALL) << "the first song keeps its rule";
    EXPECT_EQ(songs[7].numCoinUnlock, 300) << "an own coin price stays";
    for (int i : {5, 10, 15}) EXPECT_EQ(songs[i].unlockType, SongUnlockType::BY_COIN) << i;
    EXPECT_EQ(songs[5].numCoinUnlock, 100);
    EXPECT_EQ(songs[10].numCoinUnlock, 150);
    EXPECT_EQ(songs[15].numCoinUnlock, 200);
    for (int i : {1, 2, 3, 4, 6, 8, 9, 11, 16}) {
        EXPECT_EQ(songs[i].unlockType, SongUnlockType::BY_ADS) << i;
        // -1 stands for no coin price of its own, which is why GetCoinUnlockPrice falls back to
        // the base price for such songs.
        EXPECT_EQ(songs[i].numCoinUnlock, -1) << i;
    }
    EXPECT_EQ(songs[15].GetCoinUnlockPrice(), 200);
    EXPECT_EQ(songs[1].GetCoinUnlockPrice(), 100) << "ads songs show the base price";

    // The cap applies when a price is worked out, not to one a song already has, so 150 stays
    // above the new limit of 120.
    GameConfig::MAX_COIN_TO_UNLOCK_SONG = 120;
    LevelController::ins()->PrepareListSong();
    EXPECT_EQ(songs[10].numCoinUnlock, 150) << "a price set by the first pass is now the song's own";
    EXPECT_EQ(songs[5].numCoinUnlock, 100);
}

TEST_F(LevelControllerTest, PriceCapAndCoinSwitch) {
    GameConfig::NUM_COIN_UNLOCK_SONG = 100;
    GameConfig::NUM_COIN_INCREASE_SONG = 50;
    GameConfig::MAX_COIN_TO_UNLOCK_SONG = 120;
    std::vector<SongEntry> entries;
    for (int i = 0; i < 11; ++i) entries.push_back({"s" + std::to_string(i), 0});
    auto capped = Catalogue(entries);
    LevelController* controller = Create(capped);
    // The second coin song would cost 100 + 50 = 150, which the cap brings down to 120.
    EXPECT_EQ(capped->listSong[10].numCoinUnlock, 120);

    GameConfig::IS_COIN_SYSTEM_ENABLED = 0;
    // The first catalogue already carries prices, so the switch is tested on a new one. Index 5, a
    // coin song otherwise, then goes to ads.
    auto untouched = Catalogue(entries);
    controller->PrepareListSong(untouched);
    EXPECT_EQ(untouched->listSong[5].unlockType, SongUnlockType::BY_ADS);
    EXPECT_EQ(untouched->listSong[5].numCoinUnlock, -1);
}

// Story modes leave out free-play-only songs, and the two portrait note-up modes leave out songs
// without that mode. FreePlayNoteUpLandscape still lists "noNoteUp". Event and character test
// songs come from their own catalogues, which must be set before the mode is chosen.
TEST_F(LevelControllerTest, EachModeListsItsSongs) {
    auto catalogue = Catalogue({{"a", 0}, {"free", 0}, {"noNoteUp", 1}, {"b", 1}});
    catalogue->listSong[1].isFreePlayOnly = true;
    catalogue->listSong[2].hasNoteUpMode = false;
    LevelController* controller = Create(catalogue);
    controller->eventSongData = Catalogue({{"ev1", 0}, {"ev2", 0}});
    controller->songDataCharacterTest = Catalogue({{"ct", 0}});

    const std::vector<std::pair<GameMode, std::vector<std::string>>> cases = {
        {GameMode::StoryMode, {"a", "noNoteUp", "b"}},
        {GameMode::FreePlayNoteUp, {"a", "free", "b"}},
        {GameMode::StoryModeNoteUp, {"a", "b"}},
        {GameMode::EventMode, {"ev1", "ev2"}},
        {GameMode::CharacterTest, {"ct"}},
        {GameMode::FreePlay, {"a", "free", "noNoteUp", "b"}},
        {GameMode::FreePlayNoteUpLandscape, {"a", "free", "noNoteUp", "b"}},
    };
    for (const auto& [mode, ids] : cases) {
        controller->SetGameMode(mode);
        EXPECT_EQ(Ids(controller->listSong), ids) << GameModeName(mode);
    }
}

TEST_F(LevelControllerTest, CatalogueSongsWhoseIdsCouldNameAFolderAreLeftOut) {
    LevelController* controller =
        Create(Catalogue({{"a", 0}, {"../etc", 0}, {"x/y", 1}, {"b\\c", 1}, {"d", 1}}));
    EXPECT_EQ(Ids(controller->listSong), (std::vector<std::string>{"a", "d"}));
    // Naming a dropped id in the week text does not bring it back.
    controller->ChangeListSongWeek("all:d,../etc,a");
    EXPECT_EQ(Ids(controller->listSong), (std::vector<std::string>{"d", "a"}));
}

// After "all:" the named songs replace the whole list in the order written, and unknown ids are
// skipped. After "w1:" only the songs of week 1 are replaced: b and c give way to e and a, while
// the other weeks stay, so a and e end up in the list twice.
TEST_F(LevelControllerTest, WeekListTextReplacesAllSongsOrOneWeekInPlace) {
    LevelController* controller = Create(Catalogue({{"a", 0}, {"b", 1}, {"c", 1}, {"d", 2}, {"e", 2}}));
    controller->ChangeListSongWeek("all:d,a,zzz");
    EXPECT_EQ(Ids(controller->listSong), (std::vector<std::string>{"d", "a"}));

    // UpdateListSong brings back the full list, so the next text does not work on the shortened
    // one.
    controller->UpdateListSong();
    controller->ChangeListSongWeek("w1:e,a,missing");
    EXPECT_EQ(Ids(controller->listSong), (std::vector<std::string>{"a", "e", "a", "d", "e"}));

    controller->UpdateListSong();
    controller->ChangeListSongWeek("no colon here");
    EXPECT_EQ(controller->listSong.size(), 5u);
}

TEST_F(LevelControllerTest, AdsCatalogueSongsBecomeAdsSongs) {
    LevelController* controller = Create(nullptr);
    auto ads = Catalogue({{"ad1", 0}, {"ad2", 0}});
    controller->UpdateSongDataAds(ads);
    EXPECT_EQ(controller->songDataAds, ads);
    // The type is written into the shared catalogue itself, not into a copy.
    for (const Song& song : ads->listSong) EXPECT_EQ(song.songType, SongType::ADS);
}

TEST_F(LevelControllerTest, RecommendationsFillToTenFromTheWeekNewHotAndOthers) {
    std::vector<SongEntry> entries = {{"cur", 0}, {"mate", 0}};
    // Five songs go to each week from 1 to 4: s0 to s4 are in week 1, s19 is in week 4.
    for (int i = 0; i < 20; ++i) entries.push_back({"s" + std::to_string(i), 1 + i / 5});
    auto catalogue = Catalogue(entries);
    // The new list names four other songs for three places, and also the current song, which must
    // not be recommended.
    catalogue->listNewSongsID = {"s1", "s2", "s3", "s4", "cur"};
    catalogue->listHotSongsID = {"s10"};
    LevelController* controller = Create(catalogue);
    const Song current = *controller->GetSong("cur");

    const std::vector<std::string> ids = Ids(controller->GetListSongRecommend(current));
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(ids[0], "mate") << "the week's other songs come first";
    // Places 1 to 3 may hold any three of the four new songs in any order, so they are compared as
    // a set; its size of 3 rules out repeats. Place 0 is the week's other song, place 4 the hot
    // one, and the last five come from the remaining songs.
    const std::set<std::string> fromNew(ids.begin() + 1, ids.begin() + 4);
    for (const std::string& id : fromNew)
        EXPECT_TRUE(id == "s1" || id == "s2" || id == "s3" || id == "s4") << id;
    EXPECT_EQ(fromNew.size(), 3u);
    EXPECT_EQ(ids[4], "s10");
    const std::set<std::string> all(ids.begin(), ids.end());
    EXPECT_EQ(all.size(), 10u) << "no song twice";
    EXPECT_FALSE(all.contains("cur"));
}

// Ids that no catalogue song has are skipped, and the filling must end with two songs when there
// are not ten to find.
TEST_F(LevelControllerTest, RecommendationsStopAtTheSongsThereAre) {
    auto catalogue = Catalogue({{"cur", 0}, {"a", 1}, {"b", 2}});
    catalogue->listNewSongsID = {"a", "gone1", "gone2", "gone3"};
    catalogue->listHotSongsID = {"missing"};
    LevelController* controller = Create(catalogue);
    std::vector<Song> recommended = controller->GetListSongRecommend(*controller->GetSong("cur"));
    EXPECT_EQ(Ids(recommended), (std::vector<std::string>{"a", "b"}));

    controller->listSong.clear();
    // The song is taken from the catalogue because the controller's list has just been emptied.
    EXPECT_TRUE(controller->GetListSongRecommend(catalogue->listSong.front()).empty());
}

} // namespace
} // namespace game::test
