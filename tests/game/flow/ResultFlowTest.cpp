// The end of a game on the real road, headless: what the result record carries for each kind of
// game, and every built-in song played in story order through the result and week-clear screens.

#include "SongRunFixture.h"
#include "engine/core/Objects.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/screens/GameResultSceneController.h"
#include "game/screens/results/QivGameResult.h"
#include "game/songs/LevelController.h"

#include <map>

using flowtest::SongRunTest;

namespace {
class ResultFlowTest : public SongRunTest {};
} // namespace

TEST_F(ResultFlowTest, TheRecordIsWrittenWholeForEveryKindOfGame) {
    struct Row {
        const char* what;
        bool coinSystem;
        bool botplay;
        int expectedCoins; ///< -1: the song's bonus, NCOINBES for the built-in songs
    };
    const Row rows[] = {
        {"a won game earns the default bonus times the multiplier", true, false, -1},
        {"bot play earns nothing", true, true, 0},
        {"with the coin system off no coins are shown, not an earlier game's", false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        game::GameConfig::ResetToDefaults();
        game::GameConfig::IS_COIN_SYSTEM_ENABLED = row.coinSystem ? 1 : 0;
        // A stale earlier game's figures must not survive.
        game::DataTransaction::Instance()->coinBonus = 77;
        game::DataTransaction::Instance()->xCoinTimes = 4;
        game::DataTransaction::Instance()->listGachaItemRewards = {{"stale", "", 9}};
        game::SongRunOptions options;
        options.songId = "tutorial";
        options.autoplay = !row.botplay;
        options.botplay = row.botplay;
        ASSERT_TRUE(PlaySong(options));
        const game::DataTransaction& result = *game::DataTransaction::Instance();
        EXPECT_TRUE(result.IsWin());
        EXPECT_EQ(result.coinBonus,
                  row.expectedCoins < 0 ? game::GameConfig::COIN_BONUS_DEFAULT : row.expectedCoins);
        EXPECT_EQ(result.xCoinTimes, 1);
        EXPECT_TRUE(result.listGachaItemRewards.empty()) << "the first song of the list grants no items";
    }
}

TEST_F(ResultFlowTest, EveryBuiltInSongInStoryOrderGrantsEachWeekClearBonusOnce) {
    game::SongRunOptions options;
    options.songId = "tutorial";
    options.autoplay = true;
    options.story = true;
    std::map<int, int> weekClears;      // week -> times its panel continued
    std::map<std::string, int> results; // song -> result screens
    bool pressedOnThisScene = false;
    const engine::Scene* lastScene = nullptr;
    auto eachFrame = [&] {
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        if (active != lastScene) {
            lastScene = active;
            pressedOnThisScene = false;
        }
        auto* screen = game::GameResultSceneController::ins.Get();
        auto* panel = engine::FindObjectOfType<game::QivGameResult>(true);
        game::LevelController* level = game::LevelController::ins();
        if (!screen || !panel || !level || pressedOnThisScene || !panel->btnNext->activeInHierarchy()) return;
        pressedOnThisScene = true;
        const game::Song* song = level->GetCurrentSong();
        results[song->id] += 1;
        EXPECT_TRUE(game::DataTransaction::Instance()->IsWin()) << song->id;
        EXPECT_EQ(game::DataTransaction::Instance()->coinBonus, game::GameConfig::COIN_BONUS_DEFAULT)
            << song->id;
        const bool clear = level->IsClearWeek();
        const int week = level->currentWeek;
        const int bonus = level->GetCoinBonusWhenClearWeek();
        panel->btnNext->GetComponent<engine::ui::Button>()->Press();
        if (!clear) return;
        EXPECT_TRUE(screen->gWeekClear->activeSelf()) << "week " << week;
        weekClears[week] += 1;
        const int before = game::PlayerDataStore::GetPlayerCoin();
        screen->OnBtnClearWeekClick();
        screen->OnBtnClearWeekClick(); // a double press credits nothing more
        EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin() - before, bonus) << "week " << week;
        EXPECT_GT(bonus, 0);
    };
    bool reachedEnd = false;
    StartOnHome();
    ASSERT_TRUE(game::StartSongSession(options));
    for (int f = 0; f < 60 * 60 * 8 && !reachedEnd; ++f) {
        engine::Engine::Instance().Step();
        eachFrame();
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        // The level controller plays the story's last song again after it: the story is over once
        // its last week was cleared and the next game scene is under way.
        reachedEnd = weekClears.count(1) && active && active->name() != "GameResult";
    }
    ASSERT_TRUE(reachedEnd) << "the story was played to its end; results: " << results.size()
                            << ", clears: " << weekClears.size() << ", scene: "
                            << (engine::SceneManager::GetActiveScene()
                                    ? engine::SceneManager::GetActiveScene()->name()
                                    : "");
    EXPECT_EQ(results,
              (std::map<std::string, int>{{"tutorial", 1}, {"lantern-walk", 1}, {"paper-kites", 1}}));
    EXPECT_EQ(weekClears, (std::map<int, int>{{0, 1}, {1, 1}})) << "each week cleared exactly once";
}

// A damaged store may hold a negative balance: it counts as none, so a won game's coins are all the
// player has afterwards, and what the store keeps is no debt.
TEST_F(ResultFlowTest, ANegativeStoredBalanceCountsAsNone) {
    game::PlayerDataStore::SetPlayerCoin(-500);
    game::SongRunOptions options;
    options.songId = "tutorial";
    options.autoplay = true;
    ASSERT_TRUE(PlaySong(options));
    const game::DataTransaction& result = *game::DataTransaction::Instance();
    ASSERT_GT(result.coinBonus, 0);
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), result.coinBonus);
    EXPECT_EQ(engine::store::PreferenceStore::Default().GetInt("PlayerCoin"), result.coinBonus);
}
