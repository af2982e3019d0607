/*
 * Checks how the controller turns a song catalogue into weeks, links them, unlocks them, and
 * rewards a finished one. The week graph comes from the catalogue's relationships or, without any,
 * from week order; the next-week lookups and unlocks then follow it. Unlock progress goes through
 * the preference store under keys that depend on mode and event, so some tests read or write those
 * keys directly.
 */
#include "LevelControllerTestSupport.h"
#include "game/core/stores/PlayerDataStore.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Week 0 is a and b, week 1 is c alone, and week 2 is d and e, at indices 0 to 4.
std::shared_ptr<SongData> ThreeWeeks() {
    return Catalogue({{"a", 0}, {"b", 0}, {"c", 1}, {"d", 2}, {"e", 2}});
}

TEST_F(LevelControllerTest, WeeksWithoutAGraphFollowOneAnother) {
    LevelController* controller = Create(ThreeWeeks());
    ASSERT_EQ(controller->weeksInfo.size(), 3u);
    EXPECT_EQ(controller->weeksInfo[1].weekId, "w1");
    EXPECT_EQ(controller->weeksInfo[1].weekName, "singer-c");
    EXPECT_EQ(LevelController::GetNextWeekId(0), "w1");
    EXPECT_EQ(LevelController::GetNextWeek(1), 2);
    EXPECT_EQ(controller->listWeekRelationships[1].previousWeeksId, (std::vector<std::string>{"w0"}));

    // After the last week the graph names nothing.
    EXPECT_EQ(LevelController::GetNextWeekId(2), "");
    EXPECT_EQ(LevelController::GetNextWeek(2), -1);
    EXPECT_EQ(LevelController::GetNextWeekCanUnlock(2), -1);
    // A week the list lacks has no relationship: the next number follows.
    EXPECT_EQ(LevelController::GetNextWeeks(7), (std::vector<int>{8}));
    // The 8 above is only counted on from 7; no listed week stands behind it, so there is no id to
    // return.
    EXPECT_EQ(LevelController::GetNextWeekId(7), "");
}

// One relationship, w0 to w2 and w1, is given out of order. nextWeeksId is sorted in place, which
// the test sees through its own shared pointer, but nextWeeksIdCanUnlock keeps its order because
// the first entry decides where the player goes: w2, whose first song is d.
TEST_F(LevelControllerTest, CatalogueGraphIsSortedByWeekAndDrivesTheUnlocks) {
    auto catalogue = ThreeWeeks();
    WeekRelationship first;
    first.weekId = "w0";
    first.nextWeeksId = {"w2", "w1"};
    first.nextWeeksIdCanUnlock = {"w2", "w1"};
    catalogue->weeksRelationships.push_back(first);
    LevelController* controller = Create(catalogue);

    EXPECT_EQ(catalogue->weeksRelationships[0].nextWeeksId, (std::vector<std::string>{"w1", "w2"}));
    EXPECT_EQ(LevelController::GetNextWeeks(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(LevelController::GetNextWeeksCanUnlock(0), (std::vector<int>{2, 1})) << "unlock order as given";

    // Unlocks are recorded for the mode being played, so StoryMode must be started first;
    // TwoRallek stays at week 0.
    controller->StartGame(GameMode::StoryMode, "a", false);
    LevelController::CheckAndUnlockNextWeek(0);
    EXPECT_TRUE(controller->IsWeekUnlocked(GameMode::StoryMode, 1));
    EXPECT_TRUE(controller->IsWeekUnlocked(GameMode::StoryMode, 2));
    EXPECT_EQ(controller->GetCurrentSong()->id, "d") << "moved to the first week it unlocks";
    EXPECT_EQ(controller->GetMaxWeekUnlocked(GameMode::StoryMode), 2);
    EXPECT_EQ(controller->GetMaxWeekUnlocked(GameMode::TwoRallek), 0);
}

TEST_F(LevelControllerTest, FirstWeekIsUnlockedInBothStoryModes) {
    LevelController* controller = Create(ThreeWeeks());
    EXPECT_TRUE(controller->IsWeekUnlocked(GameMode::StoryMode, 0));
    EXPECT_TRUE(controller->IsWeekUnlocked(GameMode::StoryModeNoteUp, 0));
    EXPECT_FALSE(controller->IsWeekUnlocked(GameMode::StoryMode, 1));
    EXPECT_FALSE(controller->IsWeekUnlocked(GameMode::StoryMode, 9)) << "no such week";
}

// UnlockToWeek opens the weeks up to 1 for both story modes. The stored number has a key per kind:
// the plain key at first, then one with an underscore, the event id and the note-up suffix.
TEST_F(LevelControllerTest, UnlockToWeekStoresTheCurrentWeekPerStoryKind) {
    LevelController* controller = Create(ThreeWeeks());
    LevelController::UnlockToWeek(1);
    EXPECT_EQ(Prefs().GetInt("current-week-unlock"), 1);
    for (GameMode mode : {GameMode::StoryMode, GameMode::StoryModeNoteUp}) {
        EXPECT_TRUE(controller->IsWeekUnlocked(mode, 1));
        EXPECT_FALSE(controller->IsWeekUnlocked(mode, 2));
    }

    controller->SetGameMode(GameMode::StoryModeNoteUp);
    controller->eventId = "halloween";
    LevelController::SetCurrentWeekUnlock(2);
    EXPECT_EQ(Prefs().GetInt("current-week-unlock_halloweennote-up"), 2);
    EXPECT_EQ(LevelController::GetCurrentWeekUnlock(), 2);
}

TEST_F(LevelControllerTest, EnteringAnEventRestoresItsWeek) {
    LevelController* controller = Create(ThreeWeeks());
    controller->eventSongData = Catalogue({{"ev", 0}});
    controller->eventSongData->eventData.eventId = "fest";
    // Here the event id stands in front of the key, without an underscore. Week 3 is restored as
    // stored, although the event catalogue has only week 0.
    Prefs().SetInt("festcurrent-week-unlock", 3);
    controller->EnterEventMode();
    EXPECT_EQ(controller->gameMode, GameMode::EventMode);
    EXPECT_EQ(controller->eventId, "fest");
    EXPECT_EQ(controller->currentWeek, 3);
    EXPECT_EQ(Ids(controller->listSong), (std::vector<std::string>{"ev"}));
    controller->QuitEventMode();
    EXPECT_EQ(controller->gameMode, GameMode::StoryMode);
    EXPECT_TRUE(controller->eventId.empty());
    EXPECT_EQ(controller->currentWeek, 0);
}

// A week counts as clear when the next song belongs to another week, as after b, or when there is
// none, as after e. Free play gives false even for e.
TEST_F(LevelControllerTest, WeekIsClearOnItsLastSong) {
    LevelController* controller = Create(ThreeWeeks());
    controller->StartGame(GameMode::StoryMode, "a", false);
    EXPECT_FALSE(controller->IsClearWeek());
    controller->StartGame(GameMode::StoryMode, "b", false);
    EXPECT_TRUE(controller->IsClearWeek());
    controller->StartGame(GameMode::StoryMode, "e", false);
    EXPECT_TRUE(controller->IsClearWeek()) << "the last song of the list";
    controller->StartGame(GameMode::FreePlay, "e", false);
    EXPECT_FALSE(controller->IsClearWeek());
}

// Only d has a bonus for hell; e has none and counts as 8, so week 2 pays 20 + 8 = 28. The balance
// is compared with its earlier value, so the starting amount does not matter.
TEST_F(LevelControllerTest, WeekClearCoinsCountTheDefaultForSongsWithoutABonus) {
    auto catalogue = ThreeWeeks();
    catalogue->listSong[3].numCoinBonusHell = 20; // "d", week 2
    LevelController* controller = Create(catalogue);
    controller->currentWeek = 2;
    controller->gameDifficultMode = GameDifficulty::hell;
    EXPECT_EQ(controller->GetCoinBonusWhenClearWeek(), 20 + 8);

    const int before = PlayerDataStore::GetPlayerCoin();
    controller->weekScore = 70;
    controller->weekScoreWeek = 2;
    controller->ClearWeek();
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), before + 28);
    EXPECT_EQ(controller->weekScore, 0);
    EXPECT_EQ(controller->weekScoreWeek, -1);

    GameConfig::IS_COIN_SYSTEM_ENABLED = 0;
    EXPECT_EQ(controller->GetCoinBonusWhenClearWeek(), 0);
}

TEST_F(LevelControllerTest, WeekNamesLeaveOutTheLastWeek) {
    LevelController* controller = Create(ThreeWeeks());
    // Each name is the singer of the week's first song: week 0 gives singer-a, not singer-b. Week
    // 2 would give singer-d but is left out.
    EXPECT_EQ(controller->GetListWeekName(), (std::vector<std::string>{"singer-a", "singer-c"}));
    EXPECT_EQ(controller->GetMaxWeekLocal(), 2);
    GameConfig::MAX_WEEK_IN_GAME = 1;
    EXPECT_EQ(controller->GetMaxWeekLocal(), 1);
}

TEST_F(LevelControllerTest, WeekBannersAddPagesAfterTheLastWeek) {
    LevelController* controller = Create(ThreeWeeks());
    EXPECT_EQ(controller->GetMaxWeek(), 2) << "no banner service: no banner pages";
    int banners = 3;
    // Captures banners by reference, so later assignments change the count. The total is the
    // highest week after the configured limit plus the banners: 2 + 3 = 5, then 1 + 3 = 4. A count
    // of -2 adds nothing, leaving 1.
    LevelController::weekBannerCount = [&] { return banners; };
    EXPECT_EQ(controller->GetMaxWeek(), 5);
    GameConfig::MAX_WEEK_IN_GAME = 1;
    EXPECT_EQ(controller->GetMaxWeek(), 4);
    banners = -2;
    EXPECT_EQ(controller->GetMaxWeek(), 1);
}

} // namespace
} // namespace game::test
