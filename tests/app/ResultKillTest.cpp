// A run killed right after a result that granted coins and gacha items: on the next start both are
// in the store exactly once (granted in the game's last frame, committed with it, never again).

#include "engine/store/PreferenceStore.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

pid_t Start(const std::vector<std::string>& args, const fs::path& config) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setenv("OSTREBAY_REMOTE_CONFIG", config.c_str(), 1);
    std::vector<char*> argv;
    std::string exe = OSTREBAY_EXECUTABLE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
}

int Stored(const fs::path& prefs, const std::string& key) {
    EXPECT_TRUE(engine::store::PreferenceStore::OpenDefault(prefs));
    const int value = engine::store::PreferenceStore::Default().GetInt(key, -1);
    engine::store::PreferenceStore::CloseDefault();
    return value;
}
} // namespace

TEST(ResultKillTest, CoinsAndItemsOfAResultSurviveAKillExactlyOnce) {
    std::string pattern = (fs::temp_directory_path() / "kill-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path data = dir / "data", result = dir / "result.json", config = dir / "config.json";
    std::ofstream(config) << R"({"GACHASE": 1})";
    // The second song of the list: a won game there grants coins and the gacha's items.
    const pid_t pid = Start({"--headless", "--log-level", "off", "--data-dir", data.string(), "--song",
                             "lantern-walk", "--autoplay", "--result-json", result.string()},
                            config);
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 3000 && !(fs::exists(result) && fs::file_size(result) > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(fs::exists(result)) << "the song never reached its result";
    const nlohmann::json j = nlohmann::json::parse(std::ifstream(result), nullptr, false);
    ASSERT_TRUE(j.is_object());
    const int coins = j.value("coins", 0);
    ASSERT_GT(coins, 0);
    ASSERT_EQ(j["items"].size(), 1u);
    const std::string item = j["items"][0].value("id", "");
    const int items = j["items"][0].value("num", 0);
    ASSERT_GT(items, 0);

    // What the killed run left: the game's coins (an achievement of the song may add its own) and
    // exactly the items the result listed.
    const int coinsAfterKill = Stored(data / "prefs.db", "PlayerCoin");
    EXPECT_GE(coinsAfterKill, 100 + coins);
    EXPECT_EQ(Stored(data / "prefs.db", "gachaItem_" + item), items);

    // A restart (the home screen, a few frames) finds both there, once.
    const pid_t again =
        Start({"--headless", "--log-level", "off", "--data-dir", data.string(), "--frames", "30"}, config);
    ASSERT_GT(again, 0);
    ::waitpid(again, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Stored(data / "prefs.db", "PlayerCoin"), coinsAfterKill);
    EXPECT_EQ(Stored(data / "prefs.db", "gachaItem_" + item), items);
    fs::remove_all(dir);
}
