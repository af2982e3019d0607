// A coin purchase killed between the charge and the unlock, and one killed just after it: the next
// run finds both of its writes or neither, never the coins gone without the item.

#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/stores/PlayerDataStore.h"
#include "support/EngineFixture.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::store::PreferenceStore;
using game::PlayerDataStore;

namespace {
constexpr const char* kItem = "hero-night";

// Runs a purchase of 180 coins out of 200 in a child process that is killed with SIGKILL either
// while paused between the charge and the unlock, or after the purchase returned.
void KillDuringPurchase(const fs::path& prefs, bool killBeforeUnlock) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        if (!PreferenceStore::OpenDefault(prefs)) _exit(1);
        PlayerDataStore::SetPlayerCoin(200);
        PreferenceStore::Default().Save();
        PlayerDataStore::onBetweenChargeAndUnlock = [&] {
            if (!killBeforeUnlock) return;
            const char c = 'c';
            (void)!write(pipeFds[1], &c, 1);
            for (;;) pause(); // the parent kills us here
        };
        PlayerDataStore::ChargeCoinsAndUnlock(180, [] { PlayerDataStore::UnlockCharacter("", kItem, 1); });
        const char d = 'd';
        (void)!write(pipeFds[1], &d, 1);
        for (;;) pause();
    }
    close(pipeFds[1]);
    char got = 0;
    ASSERT_EQ(read(pipeFds[0], &got, 1), 1);
    EXPECT_EQ(got, killBeforeUnlock ? 'c' : 'd');
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}
} // namespace

TEST(CoinPurchaseKillTest, AKilledPurchaseKeepsBothWritesOrNeither) {
    for (bool killBeforeUnlock : {true, false}) {
        SCOPED_TRACE(killBeforeUnlock ? "killed between charge and unlock" : "killed after the purchase");
        const fs::path dir =
            fs::temp_directory_path() /
            ("ostrebay-purchase-kill-" + std::to_string(::getpid()) + (killBeforeUnlock ? "a" : "b"));
        fs::remove_all(dir);
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(dir));
        KillDuringPurchase(dir / "prefs.db", killBeforeUnlock);

        ASSERT_TRUE(PreferenceStore::OpenDefault(dir / "prefs.db"));
        const int coins = PlayerDataStore::GetPlayerCoin();
        const bool unlocked = PlayerDataStore::IsCharacterUnlocked("", kItem);
        if (killBeforeUnlock) {
            EXPECT_EQ(coins, 200);
            EXPECT_FALSE(unlocked);
        } else {
            EXPECT_EQ(coins, 20);
            EXPECT_TRUE(unlocked);
        }
        PreferenceStore::CloseDefault();
        fs::remove_all(dir);
    }
}
