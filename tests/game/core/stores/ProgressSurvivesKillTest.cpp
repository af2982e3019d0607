// A headless run that earns coins, sets a high score and changes a setting, then is killed right
// after a frame: the next run finds all three.

#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/settings/SettingController.h"
#include "game/core/stores/PlayerDataStore.h"
#include "support/EngineFixture.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::store::PreferenceStore;

TEST(ProgressSurvivesKillTest, CoinsHighScoreAndSettingSurviveSigkillAfterAFrame) {
    const fs::path dir = fs::temp_directory_path() / ("ostrebay-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(engine::store::DataFolder::SetRoot(dir));
    const fs::path prefs = dir / "prefs.db";

    pid_t pid = fork();
    if (pid == 0) {
        if (!PreferenceStore::OpenDefault(prefs)) _exit(1);
        engine::Engine::Instance().Init(engine::EngineConfig{});
        engine::InstallStandardSystems();
        const int start = game::PlayerDataStore::GetPlayerCoin();
        game::PlayerDataStore::AddPlayerCoin(250);
        if (game::PlayerDataStore::GetPlayerCoin() != start + 250) _exit(2);
        game::PlayerDataStore::TrySetHighScore(game::GameMode::FreePlay, "tutorial", 4321);
        game::SettingController::isVibration(false);
        engine::Engine::Instance().Step();       // the frame ends: everything set so far is committed
        game::PlayerDataStore::AddPlayerCoin(1); // never committed
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exit " << WEXITSTATUS(status);

    ASSERT_TRUE(PreferenceStore::OpenDefault(prefs));
    EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), 100 + 250) << "a fresh player starts with 100 coins";
    EXPECT_EQ(game::PlayerDataStore::GetHighScore(game::GameMode::FreePlay, "tutorial"), 4321);
    EXPECT_FALSE(game::SettingController::isVibration());
    PreferenceStore::CloseDefault();
    fs::remove_all(dir);
}
