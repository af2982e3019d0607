// The end of a song in the real "Game" scene: the new player's first song goes home through its
// dialog without results, and a win rolls the gacha items.

#include "GameSceneFixture.h"
#include "engine/res/Resources.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/DataTransaction.h"
#include "game/songs/LevelController.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The cases run several songs in one test, and the flags they set live in statics and singletons
// that outlast a scene. Each pass therefore sets its own flags before StartSong and compares
// against values read just before it.
class SongEndRewardsTest : public GameSceneTest {
protected:
    // The flow flag is static. When an assertion leaves a case before the song has spent the flag,
    // this reset keeps the next test from starting in the first-song flow.
    void TearDown() override {
        PlayerDataStore::IsFirstSongFlow = false;
        GameSceneTest::TearDown();
    }
    // A new stage for each case: the cached one of the previous case is dropped.
    void WriteStage(int stageMaxHealth) {
        engine::res::Resources::Clear();
        WriteSong(TwoNotes(stageMaxHealth));
    }
    // A limit of 2 is for the lost cases: health starts at half of it, 1, so with nobody hitting
    // the notes the first miss ends the song.
    FixtureSong TwoNotes(int stageMaxHealth = 0) {
        FixtureSong song;
        song.notes = {{1000, 0}, {1500, 1}};
        song.seconds = 3.0;
        song.stageMaxHealth = stageMaxHealth;
        return song;
    }
    // Puts another song before the fixture's, so that it is not the first of the list.
    void MakeSecondOfTheList() {
        LevelController* level = LevelController::Instance();
        Song first;
        first.id = "opening-song";
        first.week = 0;
        first.weekId = "w0";
        level->songData->listSong.insert(level->songData->listSong.begin(), first);
        // Follows each change of listSong in these tests, the removal further down included, so
        // that index lookups work on the changed list.
        level->PrepareListSong();
    }
    // Steps until the scene is `name`, noting whether the dialog of that name showed on the way.
    bool RunUntilScene(const std::string& name, const char* dialog, bool& dialogShown) {
        return RunUntil(
            [&] {
                // Looked up again on each step, because the dialog comes and goes before the
                // target scene. An object that exists but is inactive does not count. The flag is
                // only ever raised here, so the caller has to start it at false.
                if (engine::GameObject* shown = engine::GameObject::Find(dialog);
                    shown && shown->activeInHierarchy())
                    dialogShown = true;
                return ActiveScene() == name;
            },
            60 * 30);
    }
};

TEST_F(SongEndRewardsTest, TheFirstSongGoesHomeThroughItsDialogWithoutResults) {
    struct Case {
        const char* name;
        bool win;
        const char* dialog;
    } const cases[] = {{"won", true, "TutorialWinDialogCanvas"}, {"lost", false, "TutorialLoseDialogCanvas"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteStage(c.win ? 0 : 2);
        GameConfig::IS_AUTO_PLAY = c.win;
        PlayerDataStore::IsFirstSongFlow = true;
        // Dropped beforehand so that the check after the song speaks of this song and not of a
        // recorder left by an earlier one.
        DataTransaction::Instance()->matchRecorder.reset();
        const int coins = PlayerDataStore::GetPlayerCoin();
        StartSong();
        bool dialogShown = false;
        ASSERT_TRUE(RunUntilScene("Home", c.dialog, dialogShown));
        EXPECT_TRUE(dialogShown);
        EXPECT_FALSE(PlayerDataStore::IsFirstSongFlow) << "the flow is spent";
        EXPECT_FALSE(DataTransaction::Instance()->matchRecorder) << "no result hand-over";
        EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins) << "no coins";
    }
}

TEST_F(SongEndRewardsTest, AWonSongGrantsGachaItemsOnlyWhenItCounts) {
    GameConfig::GACHA_SYSTEM_ENABLE = 1;
    // The rows after the first each change one condition of the granting row, so a failure points
    // at the condition that was not respected.
    struct Case {
        const char* name;
        bool secondOfList, botPlay, win;
        bool grants;
    } const cases[] = {
        {"a win", true, false, true, true},
        {"the first song of the list", false, false, true, false},
        {"bot play", true, true, true, false},
        {"a loss", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteStage(c.win ? 0 : 2);
        // The two checks bring the list to what the row needs whatever the previous row left: the
        // song is inserted only when absent (index below 0) and removed only when present.
        if (c.secondOfList && LevelController::Instance()->GetCurrentSongIndex("opening-song") < 0)
            MakeSecondOfTheList();
        if (!c.secondOfList && LevelController::Instance()->GetCurrentSongIndex("opening-song") >= 0) {
            auto& list = LevelController::Instance()->songData->listSong;
            list.erase(list.begin());
            LevelController::Instance()->PrepareListSong();
        }
        // In the bot row auto play stays off, so that the win comes from isBotPlay alone.
        GameConfig::IS_AUTO_PLAY = c.win && !c.botPlay;
        LevelController::Instance()->isBotPlay = c.botPlay;
        // Items pile up over the rows, so the grant is measured as a difference.
        const int before = PlayerDataStore::GetGachaItemCount("star_ticket");
        StartSong();
        // A loss stops at the game-over screen, which has to be passed before the result scene can
        // load.
        if (!c.win) {
            ASSERT_TRUE(PassGameOverScreen(60 * 30));
        }
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "GameResult"; }, 60 * 30));
        const auto& rewards = DataTransaction::Instance()->listGachaItemRewards;
        const int after = PlayerDataStore::GetGachaItemCount("star_ticket");
        if (c.grants) {
            ASSERT_EQ(rewards.size(), 1u);
            EXPECT_EQ(rewards[0].itemId, "star_ticket");
            EXPECT_GE(rewards[0].num, 1);
            // The roll's upper bound is exclusive: a maximum of 4 would allow 1 to 3 items.
            EXPECT_LE(rewards[0].num, GameConfig::MAX_GACHA_ITEM_ROLL - 1);
            EXPECT_EQ(after - before, rewards[0].num);
        } else {
            EXPECT_TRUE(rewards.empty());
            EXPECT_EQ(after, before);
        }
        LevelController::Instance()->isBotPlay = false;
    }
}

} // namespace
} // namespace game::test
