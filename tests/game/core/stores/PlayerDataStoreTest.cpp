/*
 * Exercises the player's saved progress: coins, counters, high scores, song unlocks, dates and
 * colours. Tests often place raw preferences under older key names or in older text forms and
 * expect the getters to understand them. Where saving at once matters, IntOnDisk reads the file
 * through a second store, because the open store would also show values not yet saved.
 */
#include "game/core/stores/PlayerDataStore.h"

#include "PlayerDataFixture.h"
#include "game/core/records/Song.h"
#include "game/core/stores/StoredDate.h"

#include <limits>
#include <string>
#include <vector>

namespace {
using game::GameMode;
using game::PlayerDataStore;
using Store = PlayerDataStore;

class PlayerDataStoreTest : public testsupport::PlayerDataTest {};

TEST_F(PlayerDataStoreTest, FreshPlayerHasDefaultCoinsAndCannotSpendMoreThanHeld) {
    EXPECT_EQ(Store::GetPlayerCoin(), 100);
    // The 100 coins are a default supplied on reading; asking for the balance does not write it.
    EXPECT_FALSE(Prefs().HasKey("PlayerCoin"));

    EXPECT_FALSE(Store::SubtractPlayerCoin(101));
    // Adding a negative amount is a spend and obeys the same limit, so -101 against 100 is refused
    // whole, not cut to the balance.
    EXPECT_FALSE(Store::AddPlayerCoin(-101));
    EXPECT_EQ(Store::GetPlayerCoin(), 100);
    EXPECT_FALSE(Prefs().HasKey("PlayerCoin"));

    // 100 - 40 leaves 60, and adding -60 takes it to exactly 0, which is allowed.
    EXPECT_TRUE(Store::SubtractPlayerCoin(40));
    EXPECT_TRUE(Store::AddPlayerCoin(-60));
    EXPECT_EQ(Store::GetPlayerCoin(), 0);
    EXPECT_FALSE(Store::SubtractPlayerCoin(1));
    // Spending nothing succeeds even with an empty purse.
    EXPECT_TRUE(Store::SubtractPlayerCoin(0));
}

TEST_F(PlayerDataStoreTest, CoinAndCounterAdditionsStopAtTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    Store::SetPlayerCoin(kMax - 5);
    // Only 5 of the 10 coins fit, yet the call still reports success.
    EXPECT_TRUE(Store::AddPlayerCoin(10));
    EXPECT_EQ(Store::GetPlayerCoin(), kMax);
    // Spending "the most negative amount" is a gain, and stops at the top as well.
    Store::SetPlayerCoin(3);
    // 3 plus 2147483648 is beyond the int range, and the amount cannot even be negated as an int,
    // so the sum needs a wider type or a check beforehand.
    EXPECT_TRUE(Store::SubtractPlayerCoin(std::numeric_limits<int>::min()));
    EXPECT_EQ(Store::GetPlayerCoin(), kMax);

    Store::SetGachaItemCount("g", kMax);
    Store::AddGachaItemCount("g", 1);
    EXPECT_EQ(Store::GetGachaItemCount("g"), kMax);
    Store::SetSongPlayCount(kMax);
    Store::IncrementSongPlayCount();
    EXPECT_EQ(Store::GetSongPlayCount(), kMax);
}

TEST_F(PlayerDataStoreTest, HighScoreIsWrittenAndSavedOnlyWhenBeaten) {
    // An older version kept the duel's best under the legacy key.
    Prefs().SetInt("high_score_-2rallek"
                   "s1",
                   700);
    // With no entry under the current key, the legacy one supplies the best score.
    EXPECT_EQ(Store::GetHighScore(GameMode::TwoRallek, "s1"), 700);

    // An equal score does not beat the best. The comparison uses the legacy value, and a failed
    // try does not copy that value to the current key.
    EXPECT_FALSE(Store::TrySetHighScore(GameMode::TwoRallek, "s1", 700));
    EXPECT_FALSE(Store::TrySetHighScore(GameMode::TwoRallek, "s1", 10));
    EXPECT_FALSE(Prefs().HasKey("high_score_TwoRallek_s1"));

    // 701 beats 700 and goes under the current key, which from then on is the one that gives the
    // best.
    EXPECT_TRUE(Store::TrySetHighScore(GameMode::TwoRallek, "s1", 701));
    EXPECT_EQ(Store::GetHighScore(GameMode::TwoRallek, "s1"), 701);
    EXPECT_EQ(IntOnDisk("high_score_TwoRallek_s1"), 701) << "a new best is saved at once";
}

TEST_F(PlayerDataStoreTest, LegacyKeysAreStillRead) {
    game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = 1; // songs no longer open by themselves
    // The legacy mode part is used for unlocks and ad counts and has its own column because it can
    // differ from the high score part. For TwoRallek the marker follows the id in one and precedes
    // it in the other.
    struct Case {
        GameMode mode;
        std::string legacyModePart;
        std::string legacyHighScorePart;
    };
    // Some modes share legacy entries: TwoRallek and TilesHopFreePlay have the same high score
    // part, and both FreePlay modes use the bare id. The doubled hyphen in the CharacterTest row
    // is where a character id would stand.
    const std::vector<Case> cases = {
        {GameMode::TilesHopFreePlay,
         "-2rallek"
         "s1",
         "-2rallek"
         "s1"},
        {GameMode::FreePlayShottingGame, "shotting-s1", "shotting-s1"},
        {GameMode::CharacterTest, "ctest--s1", "ctest-s1"},
        {GameMode::StoryModeNoteUp, "s1", "note-ups1"},
        {GameMode::TwoRallek, "s1-2rallek",
         "-2rallek"
         "s1"},
        {GameMode::FreePlay, "s1", "s1"},
        {GameMode::FreePlayLandscape, "s1", "s1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::GameModeName(c.mode));
        // Needed because several rows share the part "s1". An unlock left by an earlier row would
        // make the locked check below fail.
        Prefs().DeleteAll();
        EXPECT_EQ(Store::GetLegacyModeKey(c.mode, "s1"), c.legacyModePart);
        EXPECT_EQ(Store::GetLegacyHighScoreKey(c.mode, "s1"), c.legacyHighScorePart);

        EXPECT_FALSE(Store::IsSongIdUnlockedInMode(c.mode, "s1"));
        Prefs().SetInt("unlock_song_" + c.legacyModePart, 1);
        EXPECT_TRUE(Store::IsSongIdUnlockedInMode(c.mode, "s1"));
        Prefs().SetInt("ads_song_" + c.legacyModePart, 3);
        Prefs().SetInt("ads_song_" + game::GameModeName(c.mode) + "_s1", 2);
        // The legacy count of 3 wins over the current key's 2; they are not added up to 5.
        EXPECT_EQ(Store::GetAdsSongWatchCount(c.mode, "s1"), 3);
        Prefs().SetInt("high_score_" + c.legacyHighScorePart, 900);
        EXPECT_EQ(Store::GetHighScore(c.mode, "s1"), 900);
    }
    // The character id is part of the key, so the unlock for hero says nothing about blaze.
    Prefs().SetInt("unlock_song_ctest-hero-s2", 1);
    EXPECT_TRUE(Store::IsCharacterTestSongUnlocked("s2", "hero"));
    EXPECT_FALSE(Store::IsCharacterTestSongUnlocked("s2", "blaze"));
}

TEST_F(PlayerDataStoreTest, CoinSongsNeedTheirUnlockEvenWhenAdsAreOff) {
    // With 0 ads required, a lookup by id alone counts the song as open. The overload taking a
    // Song also sees its unlock type and still asks for the coin unlock.
    game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = 0;
    game::Song coinSong;
    coinSong.id = "c1";
    coinSong.unlockType = game::SongUnlockType::BY_COIN;
    EXPECT_FALSE(Store::IsSongUnlockedInMode(GameMode::FreePlay, coinSong));
    EXPECT_TRUE(Store::IsSongIdUnlockedInMode(GameMode::FreePlay, "c1"));

    Store::SetSongUnlockedInMode(GameMode::FreePlay, "c1", 1);
    EXPECT_TRUE(Store::IsSongUnlockedInMode(GameMode::FreePlay, coinSong));
    // The unlock bought for free play does not carry over to story mode.
    EXPECT_FALSE(Store::IsSongUnlockedInMode(GameMode::StoryMode, coinSong));
}

TEST_F(PlayerDataStoreTest, AppVersionChangeIsReportedOnce) {
    Prefs().SetString("LogCurrentEngineVersion", "4.4.9");
    // The first call finds another version and also records the running one, so the second call
    // reports no change. Asking twice in one run therefore loses the answer.
    EXPECT_FALSE(Store::IsSameAppVersionAsLastRun());
    EXPECT_TRUE(Store::IsSameAppVersionAsLastRun());
}

TEST_F(PlayerDataStoreTest, DatesReadBackInTheirOwnAndTheOlderForms) {
    // 30 hours before the frozen noon is 2024-03-04 06:00 UTC, a whole second, so the round trip
    // can be compared exactly.
    const TimePoint login = kNow - std::chrono::hours{30};
    Store::SetLastLoginTime(login);
    Store::SetLastMoreCoinTime(login);
    EXPECT_EQ(Store::GetLastLoginTime(), login);
    EXPECT_EQ(Store::GetLastMoreCoinTime(), login);

    // Older versions stored the device culture's short date.
    Prefs().SetString("last-time-login", "3/4/2024 2:30:00 PM");
    // With slashes the month comes first, so 3/4 is 4 March, and 2:30 PM becomes 14:30.
    EXPECT_EQ(Store::GetLastLoginTime(), game::StoredDate::FromText("2024-03-04T14:30:00"));
    Prefs().SetString("last-time-login", "04.03.2024");
    // With dots the day comes first, so this is 4 March as well, at midnight since no time is
    // given.
    EXPECT_EQ(Store::GetLastLoginTime(), game::StoredDate::FromText("2024-03-04"));

    // 31/31 is no date in either order. Unreadable text gives the smallest date instead of an
    // error.
    for (const char* unreadable : {"", "yesterday", "31/31/2024"}) {
        Prefs().SetString("lastTimeGetMoreCoin", unreadable);
        EXPECT_EQ(Store::GetLastMoreCoinTime(), game::StoredDate::Smallest()) << unreadable;
    }
}

TEST_F(PlayerDataStoreTest, NoteColourKeepsRgbAndReadsOpaque) {
    // A note with no stored colour is plain white.
    EXPECT_EQ(Store::GetNoteColor("n1"), engine::Color(1, 1, 1, 1));
    Store::SetNoteColor("n1", engine::Color(0.25f, 0.5f, 0.75f, 0.1f));
    // The alpha of 0.1 is not kept; reading back gives 1.
    EXPECT_EQ(Store::GetNoteColor("n1"), engine::Color(0.25f, 0.5f, 0.75f, 1));
}

} // namespace

namespace {
TEST_F(PlayerDataStoreTest, ChargeCoinsAndUnlockTakesThePriceAndSavesBothOrNothing) {
    int unlocks = 0;
    // Counts its calls as well as writing, so the test can tell an unlock that never ran from one
    // that was undone.
    const auto unlock = [&] {
        ++unlocks;
        Store::UnlockCharacter("OP-", "op-storm", 1);
    };
    // Too few coins, and prices that are not prices: nothing is written, the unlock never runs.
    for (int price : {101, 0, -5}) {
        SCOPED_TRACE(price);
        EXPECT_FALSE(Store::ChargeCoinsAndUnlock(price, unlock));
    }
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(Store::GetPlayerCoin(), 100);
    EXPECT_FALSE(Store::IsCharacterUnlocked("OP-", "op-storm"));

    // Exactly the balance: 0 left, and both writes are already on disk.
    EXPECT_TRUE(Store::ChargeCoinsAndUnlock(100, unlock));
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Store::GetPlayerCoin(), 0);
    // The test never calls Save, so finding both values through the second reader shows that the
    // purchase saved them itself.
    EXPECT_EQ(IntOnDisk("PlayerCoin"), 0);
    EXPECT_EQ(IntOnDisk("OP-UnlockCharacterop-storm"), 1);
    EXPECT_FALSE(Store::ChargeCoinsAndUnlock(1, unlock));
}
} // namespace
