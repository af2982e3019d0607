// The character-test song cards: their locks, per character or per mode, and the unlock watches.

#include "game/selection/CharacterTestSongUI.h"

#include "PickerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/modes/charactertest/CharacterTestSongUIV2.h"
#include "game/presentation/widgets/HighScore.h"
#include "game/screens/CharacterTestResultScore.h"
#include "game/screens/RunServices.h"

#include <gtest/gtest.h>
#include <memory>

using game::CharacterTestSongUI;
using game::GameConfig;
using game::PlayerDataStore;

namespace {
// Adds the run services and an in-memory analytics sink to the picker fixture. Base SetUp runs
// first and base TearDown last, so the private preference store is open for as long as the cards
// and the sink are in use.
class CharacterTestSongUITest : public testsupport::PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        game::EnsureRunServices();
        engine::services::Analytics::AddSink(sink);
    }
    void TearDown() override {
        // The sink list, the ad outcome and the automatic-play switch are process-wide and not
        // among the settings PickerTest saves, so a test that changes them relies on these lines.
        // The ad count is put back by PickerTest::TearDown.
        engine::services::Analytics::ClearSinks();
        engine::services::PlaceholderAdsSdk::Instance().outcome = engine::services::AdOutcome::SHOWN;
        GameConfig::IS_AUTO_PLAY = false;
        PickerTest::TearDown();
    }
    // Builds a card by hand with just the two labels these tests read. The best score sits on a
    // child object of its own, so the card can hide it without hiding itself.
    CharacterTestSongUI* Card(const std::string& characterId, const game::Song& song) {
        auto* card = engine::GameObject::Create("Card")->AddComponent<CharacterTestSongUI>();
        auto* best =
            engine::GameObject::Create("Highscore", card->transform())->AddComponent<game::HighScore>();
        best->label = best->gameObject()->AddComponent<engine::ui::Text>();
        card->highScore = best;
        card->txtInfo =
            engine::GameObject::Create("Info", card->transform())->AddComponent<engine::ui::Text>();
        // The character goes in before SetInfo, because the lock that SetInfo works out depends on
        // whose card this is.
        card->SetCurrentCharacter({characterId, "", {song.id}});
        // The lock values handed in are wrong on purpose: the card works its own out.
        card->SetInfo("1", song, 2, 99, false, true, 99, nullptr);
        return card;
    }
    // The id is fixed, so the counts and unlocks the tests store under "kites" belong to every
    // song built here.
    static game::Song Song(bool online, int costAds, bool unlockFlag) {
        game::Song song;
        song.id = "kites";
        song.songName = "Kites";
        song.IsOnline = online;
        song.costAds = costAds;
        song.unlock = unlockFlag;
        return song;
    }
    // The fixture keeps a share of the sink after handing it to Analytics, so a test can read the
    // events back.
    std::shared_ptr<engine::services::MemoryAnalyticsSink> sink =
        std::make_shared<engine::services::MemoryAnalyticsSink>();
};

// Two rows show how the ad count is picked. A packaged song ignores its own costAds of 5 and takes
// the configured 3, less 1 watch, which leaves 2. An online song takes its own 4, less 1, which
// leaves 3, and with a cost of 0 it is open even though 3 are configured. The unlock flag brings
// the ads left to 0, yet the card still reports itself locked.
TEST_F(CharacterTestSongUITest, TheLockIsWorkedOutForTheCharacter) {
    struct Case {
        const char* name;
        int adsToUnlock; // "NATUSONG"
        bool online;
        int costAds;
        bool unlockFlag;
        int watched;
        bool unlocked;
        int adsLeft;
        const char* info;
    } cases[] = {
        {"no ads needed: open whatever the keys hold", 0, false, 0, false, 0, true, 0, "2 stars"},
        {"a negative count is no debt", -2, false, 0, false, 0, true, 0, "2 stars"},
        {"an online song free of ads", 3, true, 0, false, 0, true, 0, "2 stars"},
        {"packaged: the remote count less the watches", 3, false, 5, false, 1, false, 2, "x2"},
        {"online with ads: its own count", 3, true, 4, false, 1, false, 3, "x3"},
        {"the unlock flag leaves no ads", 3, false, 0, true, 1, false, 0, "x0"},
    };
    for (const Case& c : cases) {
        // All rows share one song and one character, so anything stored by one row would reach the
        // next.
        Prefs().DeleteAll();
        GameConfig::NUM_ADS_TO_UNLOCK_SONG = c.adsToUnlock;
        // Count and setting must be in place before Card is called, since the lock is worked out
        // while the card is being filled.
        PlayerDataStore::SetCharacterTestAdsSongCount("kites", "hero", c.watched);
        CharacterTestSongUI* card = Card("hero", Song(c.online, c.costAds, c.unlockFlag));
        EXPECT_EQ(card->unlocked, c.unlocked) << c.name;
        EXPECT_EQ(card->adsLeft, c.adsLeft) << c.name;
        EXPECT_EQ(card->txtInfo->text(), c.info) << c.name;
    }
}

TEST_F(CharacterTestSongUITest, TheLastWatchOpensTheSongForThatCharacterOnly) {
    GameConfig::NUM_ADS_TO_UNLOCK_SONG = 1;
    GameConfig::IS_AUTO_PLAY = true; // counts at once, without an ad
    CharacterTestSongUI* hero = Card("hero", Song(false, 0, false));
    ASSERT_FALSE(hero->unlocked);
    // Drops whatever building the card sent, so the loop below sees the events of the watch alone.
    sink->Clear();
    hero->ShowUnlockAd();
    EXPECT_TRUE(hero->unlocked);
    EXPECT_TRUE(PlayerDataStore::IsCharacterTestSongUnlocked("kites", "hero"));
    for (const auto& event : sink->Events())
        EXPECT_EQ(event.name.find("WatchAds"), std::string::npos) << "an automatic-play watch sends nothing";
    // A new card reads the store afresh, which shows that the unlock was saved under song and
    // character together.
    EXPECT_FALSE(Card("blaze", Song(false, 0, false))->unlocked) << "the song stays locked for another";
}

TEST_F(CharacterTestSongUITest, AFailedAdCountsNothing) {
    // With two ads required, one wrongly counted watch would leave the song locked. The stored
    // count is therefore checked as well as the unlock.
    GameConfig::NUM_ADS_TO_UNLOCK_SONG = 2;
    engine::services::PlaceholderAdsSdk::Instance().outcome = engine::services::AdOutcome::NONE;
    CharacterTestSongUI* card = Card("hero", Song(false, 0, false));
    card->ShowUnlockAd();
    // Gives an ad result that arrives some frames later time to reach the card, so the zero is not
    // read too early.
    Frames(5);
    EXPECT_EQ(PlayerDataStore::GetCharacterTestAdsSongCount("kites", "hero"), 0);
    EXPECT_FALSE(PlayerDataStore::IsCharacterTestSongUnlocked("kites", "hero"));
}

// The second list's card keeps its watches and unlock per game mode: a watched ad counts one, and
// in automatic play the last one counts at once and opens the song.
TEST_F(CharacterTestSongUITest, TheSecondListsCardOpensItsSongForTheModeAfterItsWatches) {
    GameConfig::NUM_ADS_TO_UNLOCK_SONG = 2;
    const auto mode = game::GameMode::CharacterTestV2;
    auto* card = engine::GameObject::Create("CardV2")->AddComponent<game::CharacterTestSongUIV2>();
    card->SetInfo("1", Song(false, 0, false), 0, 99, false, true, 99, nullptr);
    ASSERT_FALSE(card->unlocked);
    EXPECT_EQ(card->adsLeft, 2);

    // Calls the reward step directly, with no ad run. The count goes from 0 to 1 and 2 - 1 = 1 ad
    // is left, so the song stays locked.
    card->OnUnlockAdWatched();
    EXPECT_EQ(PlayerDataStore::GetAdsSongWatchCount(mode, "kites"), 1);
    EXPECT_EQ(card->adsLeft, 1);
    EXPECT_FALSE(card->unlocked);
    // back() needs at least one event, so an empty list has to stop the test here.
    ASSERT_FALSE(sink->Events().empty());
    EXPECT_NE(sink->Events().back().name.find("WatchAds"), std::string::npos);

    GameConfig::IS_AUTO_PLAY = true;
    // The second watch brings the ads left from 1 to 0, and that is what opens the song.
    card->ShowUnlockAd();
    EXPECT_EQ(card->adsLeft, 0);
    EXPECT_TRUE(card->unlocked);
    EXPECT_TRUE(PlayerDataStore::IsSongUnlockedInMode(mode, Song(false, 0, false)));
    EXPECT_FALSE(PlayerDataStore::IsCharacterTestSongUnlocked("kites", "hero"))
        << "the first list keeps its own";
}

// The result of a first character-test game is the singing character's best; its cards show it.
TEST_F(CharacterTestSongUITest, AResultsBestScoreShowsOnThatCharactersCardOnly) {
    game::MatchRecorder record;
    record.SongId = "kites";
    record.Score = 1200;
    record.SetMatchGameMode(game::GameMode::CharacterTest);
    EXPECT_TRUE(game::RecordCharacterTestHighScore(record, "hero", false));
    // The record keeps this 900 for the next two refusals. It would be a first score for blaze, so
    // those can come only from the self-play flag and the mode, not from a better score already
    // stored.
    record.Score = 900;
    EXPECT_FALSE(game::RecordCharacterTestHighScore(record, "hero", false)) << "a lower score keeps the best";
    EXPECT_FALSE(game::RecordCharacterTestHighScore(record, "blaze", true)) << "a game that played itself";
    record.SetMatchGameMode(game::GameMode::CharacterTestV2);
    EXPECT_FALSE(game::RecordCharacterTestHighScore(record, "blaze", false)) << "another mode";
    // The best is filed under the mode with the character id, an underscore and the song id as its
    // key.
    EXPECT_EQ(PlayerDataStore::GetHighScore(game::GameMode::CharacterTest, "hero_kites"), 1200);

    // An online song with no ad cost is open from the start, so a lock plays no part in whether
    // the score shows.
    CharacterTestSongUI* hero = Card("hero", Song(true, 0, false));
    ASSERT_TRUE(hero->highScore->gameObject()->activeSelf());
    EXPECT_NE(hero->highScore->label->text().find("1,200"), std::string::npos)
        << hero->highScore->label->text();
    EXPECT_FALSE(Card("blaze", Song(true, 0, false))->highScore->gameObject()->activeSelf());
}

} // namespace
