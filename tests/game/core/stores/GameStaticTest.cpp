/*
 * Covers GameStatic's helpers over the preference store and data folder: key building, unlock
 * history, song queries, song file lookup, stored JSON and the store page. Most tests write a raw
 * preference or file, call one helper, then compare its result or the stored text. Key names and
 * text forms are compared literally because data saved earlier is found only while they stay the
 * same.
 */
#include "game/core/stores/GameStatic.h"

#include "PlayerDataFixture.h"
#include "engine/core/Engine.h"
#include "engine/services/DesktopOpener.h"
#include "engine/store/FileIO.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/stores/PlayerDataStore.h"

#include <string>
#include <vector>

namespace {
using game::GameMode;
using game::GameStatic;
using Strings = std::vector<std::string>;

class GameStaticTest : public testsupport::PlayerDataTest {
protected:
    // Builds songs with nothing but an id set, which is enough for the list queries.
    static std::vector<game::Song> Songs(const Strings& ids) {
        std::vector<game::Song> songs;
        for (const std::string& id : ids) songs.emplace_back().id = id;
        return songs;
    }
};

TEST_F(GameStaticTest, KeyBuildersKeepTheirStoredForms) {
    // This mode puts the marker before the id, while the next one puts it after. Swapping the two
    // would look up another key and lose the saved entry.
    EXPECT_EQ(GameStatic::MakeKeyForTilesHopMode("s1"), "-2rallek"
                                                        "s1");
    EXPECT_EQ(GameStatic::MakeKeyForTwoRallekMode("s1"), "s1-2rallek");
    EXPECT_EQ(GameStatic::MakeKeyForShottingGameMode("s1"), "shotting-s1");
    EXPECT_EQ(GameStatic::MakeKeyForCharacterTestMode("s1", "hero"), "ctest-hero-s1");
}

TEST_F(GameStaticTest, RecentUnlocksDropOneOldestEntryWhenFull) {
    // The table below is worked out for a limit of 2, so this stops the test if the constant
    // changes.
    ASSERT_EQ(game::GameConfig::MAX_LAST_SONGS_UNLOCK, 2);
    // At most one entry is dropped per call. "a,b,x" is already over the limit, loses only a and
    // becomes "b,x,c", so it stays at three and is not cut down to two.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "c"}, {"a", "a,c"}, {"a,b", "b,c"}, {"a,b,x", "b,x,c"}};
    for (const auto& [before, after] : cases) {
        Prefs().SetString("last_songs_unlock", before);
        GameStatic::setLastSongsUnlock("c");
        EXPECT_EQ(Prefs().GetString("last_songs_unlock"), after) << before;
    }
    // IntOnDisk opens the file with a second reader, so it sees a count only once that has been
    // saved.
    EXPECT_EQ(IntOnDisk("total_number_song_unlock", 0), 0);
    GameStatic::countTotalNumberSongUnlock();
    EXPECT_EQ(IntOnDisk("total_number_song_unlock"), 1) << "the count is saved at once";
}

TEST_F(GameStaticTest, ExtraSongsRaiseTheNewSongsFlag) {
    GameStatic::addSongExtra("x1");
    GameStatic::addSongExtra("x2");
    EXPECT_EQ(GameStatic::getListSongsExtra(), (Strings{"x1", "x2"}));
    EXPECT_EQ(Prefs().GetInt("recent_add_new_songs"), 1);
}

TEST_F(GameStaticTest, SongListQueriesFollowTheUnlockKeys) {
    // At 0, songs count as open without an unlock entry and nothing here would be locked. The
    // fixture restores the old value.
    game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = 1;
    const auto songs = Songs({"a", "b", "c"});
    // The result 0 has two meanings, the first song being locked and no song being locked, as the
    // later check shows. A caller that must tell them apart has to look at the song itself.
    EXPECT_EQ(GameStatic::getFirstSongLock(songs, GameMode::FreePlay), 0) << "first song locked";
    game::PlayerDataStore::SetSongUnlockedInMode(GameMode::FreePlay, "a", 1);
    game::PlayerDataStore::SetSongUnlockedInMode(GameMode::FreePlay, "b", 1);
    EXPECT_EQ(GameStatic::getFirstSongLock(songs, GameMode::FreePlay), 1);
    // The third argument is an id to leave out and the fourth the most ids to return. With a and b
    // open, only c is left.
    EXPECT_EQ(GameStatic::getListSongIDToUnlock(songs, GameMode::FreePlay, "", 5), (Strings{"c"}));
    // Unlocks are kept per mode, so all three are still locked in story mode. Leaving out b gives
    // a and c, and the limit of 1 keeps a.
    EXPECT_EQ(GameStatic::getListSongIDToUnlock(songs, GameMode::StoryMode, "b", 1), (Strings{"a"}));
    game::PlayerDataStore::SetSongUnlockedInMode(GameMode::FreePlay, "c", 1);
    EXPECT_EQ(GameStatic::getFirstSongLock(songs, GameMode::FreePlay), 0) << "none locked";
    EXPECT_EQ(GameStatic::getListSongLocked(songs, GameMode::FreePlay).size(), 0u);

    EXPECT_EQ(GameStatic::getNextSong(songs, "c"), nullptr);
    // The result points into the caller's vector, so it is valid only while that vector lives and
    // is not reallocated.
    EXPECT_EQ(GameStatic::getNextSong(songs, "a"), &songs[1]);
    EXPECT_EQ(GameStatic::getPreviousSong(songs, "a"), nullptr);
    EXPECT_EQ(GameStatic::getSongByID(songs, "zz"), nullptr);
}

TEST_F(GameStaticTest, SongDataFilesAreFoundOnlyForSafeIds) {
    const Strings builtIn = {"Tutorial", "bopeebo"};
    // Found in the built-in list without regard to case; no file exists for it.
    EXPECT_TRUE(GameStatic::hasSongData("tutorial", builtIn));
    EXPECT_FALSE(GameStatic::hasSongData("s1", builtIn));
    ASSERT_TRUE(engine::store::WriteFileAtomic(root / "s1.json", "{}"));
    EXPECT_TRUE(GameStatic::hasSongData("s1", builtIn));

    // Files that exist, but outside the data folder or in a folder of it.
    ASSERT_TRUE(engine::store::WriteFileAtomic(dir / "outside.json", "{}"));
    ASSERT_TRUE(engine::store::WriteFileAtomic(root / "MusicData" / "m.json", "{}"));
    // The first two ids lead to files that do exist, so false must come from rejecting the id and
    // not from a missing file.
    for (const char* id : {"../outside", "MusicData/m", "MusicData\\m", "..", "a..b"})
        EXPECT_FALSE(GameStatic::hasSongData(id, builtIn)) << id;

    game::Song song;
    song.id = "s1";
    EXPECT_FALSE(GameStatic::HasSongAudioFile(song));
    ASSERT_TRUE(engine::store::WriteFileAtomic(root / "MusicData" / "s1.mp3", "ID3"));
    EXPECT_TRUE(GameStatic::HasSongAudioFile(song));
    // The id is still s1 and its file is there, so a fileId that is set counts, and a bad one does
    // not fall back to the id.
    song.fileId = "../data/MusicData/s1";
    EXPECT_FALSE(GameStatic::HasSongAudioFile(song));
}

TEST_F(GameStaticTest, MalformedStoredJsonReadsAsEmpty) {
    // The last two are valid JSON but not objects, and they are treated like broken text.
    for (const char* stored : {"not json", "[1,2]", "42"}) {
        Prefs().SetString("song_info_s1", stored);
        EXPECT_EQ(GameStatic::getSongInfo("s1"), std::nullopt) << stored;
    }
    GameStatic::setSongInfo("s1", {{"bpm", 120}});
    EXPECT_EQ(GameStatic::getSongInfo("s1"), (nlohmann::json{{"bpm", 120}}));

    // An object where a list is expected reads as an empty list, and the next logged purchase
    // starts afresh from it.
    Prefs().SetString("log_buy_coin_data", "{\"pack_id\":1}");
    EXPECT_EQ(GameStatic::getLogBuyCoinData(), nlohmann::ordered_json::array());
    GameStatic::logBuyCoin("pack1", 500, 600, "t-1", 0.99);
    // Compared as text, so the order of the keys matters too. The price passed as 0.99 is not part
    // of the record.
    EXPECT_EQ(Prefs().GetString("log_buy_coin_data"),
              R"([{"pack_id":"pack1","coin_add":500,"player_coin":600,"transaction_id":"t-1"}])");
    GameStatic::clearLogBuyCoinData();
    EXPECT_FALSE(Prefs().HasKey("log_buy_coin_data"));
}

TEST_F(GameStaticTest, StorePageGoesToTheDesktopOpenerAsTheAppDetailsAddress) {
    engine::EngineConfig window;
    window.headless = false; // a window run hands addresses to the desktop
    engine::Engine::Instance().Init(window);
    std::vector<std::string> argv;
    // Records the command instead of starting a program, and returns true to report a successful
    // launch.
    engine::services::DesktopOpener::SetLauncher([&](const std::vector<std::string>& args) {
        argv = args;
        return true;
    });
    GameStatic::openStore();
    // The launcher holds a reference to the local argv, so it must be removed before this test
    // returns.
    engine::services::DesktopOpener::SetLauncher({});
    engine::Engine::Instance().Shutdown();
    ASSERT_EQ(argv.size(), 2u);
    EXPECT_EQ(argv[0], "xdg-open");
    const std::string& url = argv[1];
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_NE(url.find("/store/apps/details?id=" + std::string(game::GameConfig::APPLICATION_ID)),
              std::string::npos)
        << url;
    EXPECT_EQ(game::LastOpenedUrl(), url);
}

} // namespace
