// A real run with a remote configuration file: the start-up fetches it, the values reach the
// configuration, the level controller rebuilds its song prices, and the default difficulty is the
// one the song is played at.

#include "../../engine/res/LogCapture.h"
#include "SongRunFixture.h"
#include "engine/core/Objects.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/FileIO.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/rewards/GachaController.h"
#include "game/screens/HomeController.h"
#include "game/songs/LevelController.h"

#include <cmath>
#include <cstdlib>

namespace {
using engine::services::RemoteConfigService;
using flowtest::SongRunTest;

class RemoteConfigRunTest : public SongRunTest {
protected:
    void SetUp() override {
        SongRunTest::SetUp();
        configFile = dir / "remote.json";
        // The file is named the way a player's shell names it: through the environment.
        ::setenv(RemoteConfigService::SOURCE_ENVIRONMENT_VARIABLE, configFile.c_str(), 1);
        RemoteConfigService::Instance().Reset();
        game::PlayerDataStore::IsFirstPassAfterLaunch = true; // as in a new process
    }
    void TearDown() override {
        ::unsetenv(RemoteConfigService::SOURCE_ENVIRONMENT_VARIABLE);
        game::PlayerDataStore::IsFirstSongFlow = false;
        RemoteConfigService::Instance().Reset();
        SongRunTest::TearDown();
    }

    // Starts the game on the home scene, as the executable does.
    void Launch() {
        engine::Engine::Instance().Shutdown();
        engine::Engine::Instance().Init(engine::EngineConfig{});
        engine::InstallStandardSystems();
        game::RegisterGameScenes();
        engine::SceneManager::LoadScene(game::SceneNames::SCENE_HOME);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    static std::string ActiveScene() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->name() : "";
    }

    // A numeric field by its remote key.
    static double Number(std::string_view key) {
        if (auto i = game::GameConfig::GetIntByKey(key)) return *i;
        return game::GameConfig::GetFloatByKey(key).value_or(std::nan(""));
    }

    std::filesystem::path configFile;
};

TEST_F(RemoteConfigRunTest, RemoteValuesChangePricesAndTheDefaultDifficultyOfARealRun) {
    // Every second song is sold for coins, the first of them at 300, and hard is the default. The
    // catalogue prices lantern-walk (index 1) itself and leaves paper-kites (index 2) to the rule.
    ASSERT_TRUE(
        engine::store::WriteFileAtomic(configFile, R"({"NSBSMUBC": 2, "NCOINUES": 300, "DGDMODE": 2})"));
    Launch();
    game::LevelController* level = game::LevelController::ins();
    ASSERT_NE(level, nullptr);
    ASSERT_GE(level->listSong.size(), 3u);
    // Before the answer is in, the compiled-in rules stand (every fifth song for coins).
    Frames(1);
    EXPECT_EQ(level->listSong[2].unlockType, game::SongUnlockType::BY_ADS);
    EXPECT_EQ(level->gameDifficultMode, game::GameDifficulty::normal);

    Frames(2);
    ASSERT_TRUE(game::RemoteConfig::ins && game::RemoteConfig::ins->isLoad);
    EXPECT_EQ(level->listSong[1].unlockType, game::SongUnlockType::BY_COIN);
    EXPECT_EQ(level->listSong[1].numCoinUnlock, 50);
    EXPECT_EQ(level->listSong[2].unlockType, game::SongUnlockType::BY_COIN);
    EXPECT_EQ(level->listSong[2].numCoinUnlock, 300);
    EXPECT_EQ(level->gameDifficultMode, game::GameDifficulty::hard);

    // A song started from the home screen is played at the remote default.
    game::GameConfig::IS_AUTO_PLAY = true;
    engine::FindObjectOfType<game::HomeController>()->PlaySong("tutorial");
    for (int f = 0; f < 60 * 150 && !engine::SceneManager::GetSceneByName("GameResult"); ++f) Frames(1);
    auto* result = game::DataTransaction::Instance();
    ASSERT_TRUE(result->matchRecorder);
    EXPECT_EQ(result->matchRecorder->Difficulty, game::GameDifficulty::hard);

    // The next launch without the file starts from the values kept by this one.
    std::filesystem::remove(configFile);
    RemoteConfigService::Instance().Reset();
    game::GameConfig::ResetToDefaults();
    Launch();
    Frames(3);
    EXPECT_EQ(game::LevelController::ins()->listSong[2].numCoinUnlock, 300);
    EXPECT_EQ(game::LevelController::ins()->gameDifficultMode, game::GameDifficulty::hard);
}

// A remote value outside its family's range is refused with a log, and the song plays as with the
// default: the same score, no miss, a win, and the coins the default grants.
TEST_F(RemoteConfigRunTest, RemoteValuesOutsideTheirRangeKeepTheDefaultAndTheSongPlaysAsUsual) {
    struct Row {
        const char* config;
        const char* key; // empty: the reference run with the defaults
    };
    const Row rows[] = {
        {R"({})", ""},
        {R"({"DBSIZE": 0})", "DBSIZE"},                // sizes and speeds
        {R"({"DBSPEED": 2147483647})", "DBSPEED"},     // sizes and speeds
        {R"({"CAMDEFWITH": 1e30})", "CAMDEFWITH"},     // sizes and speeds
        {R"({"LINEPOSY": -1e6})", "LINEPOSY"},         // positions
        {R"({"ANIMTIME": "2147483648"})", "ANIMTIME"}, // durations
        {R"({"NCOINBES": -1000000})", "NCOINBES"},     // coin amounts
    };
    int referenceScore = -1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.config);
        ASSERT_TRUE(engine::store::WriteFileAtomic(configFile, row.config));
        RemoteConfigService::Instance().Reset();
        game::GameConfig::ResetToDefaults();
        game::PlayerDataStore::SetPlayerCoin(100);
        const double defaultValue = *row.key ? Number(row.key) : 0.0;
        restest::LogCapture log;
        Launch();
        Frames(3);
        ASSERT_TRUE(game::RemoteConfig::ins && game::RemoteConfig::ins->isLoad);
        if (*row.key) {
            EXPECT_TRUE(log.Contains(std::string("\"") + row.key + "\"")) << "refused with a log";
            EXPECT_EQ(Number(row.key), defaultValue) << "the default kept";
        }
        game::GameConfig::IS_AUTO_PLAY = true;
        engine::FindObjectOfType<game::HomeController>()->PlaySong("tutorial");
        for (int f = 0; f < 60 * 150 && ActiveScene() != "GameResult"; ++f) Frames(1);
        ASSERT_EQ(ActiveScene(), "GameResult") << "the song reached its result";
        const game::DataTransaction& result = *game::DataTransaction::Instance();
        ASSERT_TRUE(result.matchRecorder);
        EXPECT_TRUE(result.IsWin());
        EXPECT_EQ(result.missCount, 0);
        if (referenceScore < 0) referenceScore = result.matchRecorder->Score;
        EXPECT_EQ(result.matchRecorder->Score, referenceScore);
        EXPECT_EQ(result.coinBonus, game::GameConfig::COIN_BONUS_DEFAULT * result.xCoinTimes);
        EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), 100 + result.coinBonus)
            << "the coins reported moved";
    }
}

TEST_F(RemoteConfigRunTest, ASongStartedBeforeTheAnswerArrivesKeepsItsSongAndDifficulty) {
    Launch(); // no answer yet: the file is not there
    auto* home = engine::FindObjectOfType<game::HomeController>();
    home->SetDifficulty(game::GameDifficulty::easy);
    home->PlaySong("tutorial");
    for (int f = 0; f < 600 && ActiveScene() != "Game"; ++f) Frames(1);
    ASSERT_EQ(ActiveScene(), "Game");

    // A late answer reorders the weeks (week 1 before week 0) and makes hard the default.
    ASSERT_TRUE(engine::store::WriteFileAtomic(configFile, R"({"SDWEEKSRT": "21", "DGDMODE": 2})"));
    RemoteConfigService::Instance().Fetch();
    Frames(3);
    game::LevelController* level = game::LevelController::ins();
    ASSERT_TRUE(game::RemoteConfig::ins->isLoad);
    EXPECT_EQ(level->listSong.front().id, "lantern-walk") << "the lists were rebuilt";
    ASSERT_NE(level->GetCurrentSong(), nullptr);
    EXPECT_EQ(level->GetCurrentSong()->id, "tutorial");
    EXPECT_EQ(level->gameDifficultMode, game::GameDifficulty::easy);

    game::GameConfig::IS_AUTO_PLAY = true;
    for (int f = 0; f < 60 * 150 && ActiveScene() != "GameResult"; ++f) {
        AnswerGameOver();
        Frames(1);
    }
    auto* result = game::DataTransaction::Instance();
    ASSERT_TRUE(result->matchRecorder);
    EXPECT_EQ(result->matchRecorder->SongId, "tutorial");
    EXPECT_EQ(result->matchRecorder->Difficulty, game::GameDifficulty::easy);
}

TEST_F(RemoteConfigRunTest, AChoiceMadeBeforeTheAnswerArrivesIsKept) {
    ASSERT_TRUE(engine::store::WriteFileAtomic(configFile, R"({"DGDMODE": 2})"));
    Launch();
    engine::FindObjectOfType<game::HomeController>()->SetDifficulty(game::GameDifficulty::easy);
    Frames(3);
    ASSERT_TRUE(game::RemoteConfig::ins->isLoad);
    engine::FindObjectOfType<game::HomeController>()->PlaySong("tutorial");
    for (int f = 0; f < 600 && ActiveScene() != "Game"; ++f) Frames(1);
    ASSERT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(game::LevelController::ins()->gameDifficultMode, game::GameDifficulty::easy);
}

TEST_F(RemoteConfigRunTest, ANewPlayerIsSentIntoTheConfiguredFirstSongAndBackHome) {
    // The first song's id comes with the live values, which the home start-up waits for.
    ASSERT_TRUE(engine::store::WriteFileAtomic(configFile, R"({"TUTOSID": "lantern-walk"})"));
    game::GameConfig::IS_AUTO_PLAY = true;
    Launch();
    bool played = false, entered = false;
    for (int f = 0; f < 60 * 200 && !(played && ActiveScene() == "Home"); ++f) {
        Frames(1);
        // The home screen holds the first song's scene until the player presses enter.
        if (auto* home = engine::FindObjectOfType<game::HomeController>(); home && !entered) {
            ASSERT_NE(ActiveScene(), "Game");
            if (home->isStartupDone) {
                entered = true;
                home->EnterGame();
            }
        }
        played = played || ActiveScene() == "Game";
        ASSERT_NE(ActiveScene(), "GameResult") << "the first song shows no results";
    }
    ASSERT_TRUE(played);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(game::LevelController::ins()->GetCurrentSong()->id, "lantern-walk");
    EXPECT_FALSE(game::PlayerDataStore::IsFirstSongFlow);

    // The next launch stays at home.
    game::PlayerDataStore::IsFirstPassAfterLaunch = true;
    Launch();
    Frames(60);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(game::PlayerDataStore::GetPlayGameCount(), 2);
}

TEST_F(RemoteConfigRunTest, TheGachaButtonFollowsTheSwitchThatArrivesAfterHomeOpened) {
    Launch(); // no answer yet: the gacha is off by default
    Frames(3);
    auto* gacha = engine::FindObjectOfType<game::GachaController>();
    ASSERT_NE(gacha, nullptr);
    ASSERT_NE(gacha->gachaButton.Get(), nullptr);
    EXPECT_FALSE(gacha->gachaButton->activeSelf());

    ASSERT_TRUE(engine::store::WriteFileAtomic(configFile, R"({"GACHASE": 1})"));
    RemoteConfigService::Instance().Fetch();
    Frames(3);
    ASSERT_TRUE(game::RemoteConfig::ins->isLoad);
    EXPECT_TRUE(gacha->gachaButton->activeSelf()) << "the same home screen, without re-entering it";
    EXPECT_FALSE(gacha->availableGachas.empty());
}

} // namespace
