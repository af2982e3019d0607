// A whole song, played twice through the real scenes, against the packaged achievement set: the
// result scene's listener collects what the first game earned, exactly once, and the second game
// only advances the counting achievement.

#include "SongRunFixture.h"
#include "engine/core/Engine.h"
#include "game/core/stores/AchievementStore.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"

#include <map>

namespace {
using flowtest::SongRunTest;

// Returns a copy of the flags, not a view of the store, so a snapshot taken after the first run
// can be compared with a later one.
std::map<std::string, bool> CollectedFlags() {
    game::AchievementStore& store = game::PlayerDataSections::Instance().GetIdFlagData();
    std::map<std::string, bool> flags;
    for (const char* id : {"first-song", "no-miss", "lantern-walk-clear", "three-free-play-songs",
                           "hard-clear", "hidden-perfectionist", "first-loss"})
        flags[id] = store.IsCollected(id);
    return flags;
}
} // namespace

TEST_F(SongRunTest, AWholeSongCollectsThePackagedAchievementsOnceAcrossTwoRuns) {
    game::SongRunOptions options;
    options.songId = "lantern-walk";
    options.autoplay = true;
    // Reports failure through its result because the ASSERT macros return void and cannot be used
    // in a lambda that returns bool. Both runs share the same options.
    const auto finish = [&] {
        if (!PlaySong(options)) return false;
        for (int f = 0; f < 3; ++f) engine::Engine::Instance().Step(); // the result scene's first frames
        return true;
    };

    // Balances are compared as differences from a value read just before each run, so the coins a
    // player starts with do not matter.
    const int coins0 = game::PlayerDataStore::GetPlayerCoin();
    ASSERT_TRUE(finish());
    const int songBonus1 = game::DataTransaction::Instance()->coinBonus;
    const int perfect = game::DataTransaction::Instance()->perfectCount;
    // Each id looked up below must be in the list of CollectedFlags: operator[] would insert a
    // missing one as false, and the comparison of whole maps after the second run would then fail.
    auto flags = CollectedFlags();
    EXPECT_TRUE(flags["first-song"]);
    EXPECT_TRUE(flags["no-miss"]);
    EXPECT_TRUE(flags["lantern-walk-clear"]);
    EXPECT_FALSE(flags["three-free-play-songs"]);
    EXPECT_FALSE(flags["hard-clear"]) << "played on normal";
    // The expectation follows the count of this run: 40 perfects leave the flag unset, 41 set it.
    EXPECT_EQ(flags["hidden-perfectionist"], perfect > 40);
    EXPECT_FALSE(flags["first-loss"]);
    game::AchievementStore& store = game::PlayerDataSections::Instance().GetIdFlagData();
    EXPECT_EQ(store.GetCounter("three-free-play-songs"), 1) << "the game counted once";
    // The sum is exact, so a coin reward from any other achievement collected in this run would
    // break it. With a song bonus of 30, the balance must rise by 180.
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), coins0 + songBonus1 + 50 + 100)
        << "first song and no miss";
    EXPECT_TRUE(game::PlayerDataStore::IsCharacterUnlocked("PARTNER-", "partner-sun"));

    const int coins1 = game::PlayerDataStore::GetPlayerCoin();
    ASSERT_TRUE(finish());
    const int songBonus2 = game::DataTransaction::Instance()->coinBonus;
    // Also proves that two counted games are not enough for three-free-play-songs, whose flag is
    // still false in the first snapshot.
    EXPECT_EQ(CollectedFlags(), flags) << "nothing collected twice, nothing new";
    EXPECT_EQ(store.GetCounter("three-free-play-songs"), 2);
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), coins1 + songBonus2) << "no reward twice";
}
