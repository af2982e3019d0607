// The shooting mode played by the executable, headless, from mode select: Shooting, the list's
// first Play, the song to its result. Automatic play wins and pays the shooting coin bonus; a
// scripted finger held down in the middle keeps the sight between the two inner lanes, so it
// shoots their notes and lets the outer lanes' notes pass; a song nobody shoots is lost and pays
// nothing; the gun chosen in the gun picker or put in use in the weapon panel is the next game's.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace {
namespace fs = std::filesystem;

class ShootingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "shooting-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The mode opens with story progress; the unlock week -1 opens it from the start. A first
        // short run stores the configuration that the menu run's mode select reads at once.
        std::ofstream(dir / "remote.json") << R"({"IGTSGIFT": 0, "SGMUW": -1, "NCOINBESSG": 7})";
        std::ofstream(dir / "menu.txt") << "quit-on-result\n"
                                           "t=0.3 click ShootingButton\n"
                                           "t=1.5 click PlayButton\n";
        ASSERT_EQ(Run("--scene Home --frames 120"), 0) << errors;
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& args, const std::string& level = "warn") {
        const std::string command = "OSTREBAY_REMOTE_CONFIG='" + (dir / "remote.json").string() + "' " +
                                    OSTREBAY_EXECUTABLE + " --headless --log-level " + level +
                                    " --data-dir '" + (dir / "data").string() + "' " + args +
                                    " 2>&1 >/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) errors += buffer.data();
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    nlohmann::json PlayFromTheMenus(const std::string& extra, const std::string& level = "warn") {
        const int status = Run("--scene ModeSelect4 --ui-script '" + (dir / "menu.txt").string() +
                                   "' --result-json '" + (dir / "result.json").string() + "' " + extra,
                               level);
        EXPECT_EQ(status, 0) << errors;
        std::ifstream in(dir / "result.json");
        if (!in) return {};
        return nlohmann::json::parse(in);
    }

    fs::path dir;
    std::string errors;
};

TEST_F(ShootingRunTest, AutomaticPlayWinsAndPaysTheShootingBonus) {
    const nlohmann::json result = PlayFromTheMenus("--autoplay");
    ASSERT_FALSE(result.is_null()) << errors;
    EXPECT_EQ(result["result"], "WIN");
    EXPECT_EQ(result["songId"], "paper-kites");
    EXPECT_GT(result["perfect"].get<int>(), 50);
    EXPECT_EQ(result["miss"], 0);
    EXPECT_EQ(result["coins"], 7) << "the song gives -1: the shooting default, unmultiplied";
}

TEST_F(ShootingRunTest, AFingerHeldInTheMiddleShootsTheInnerLanesOnly) {
    // The finger stays where it went down: the sight rests in the middle, 0.8 from lanes 1 and 2
    // (within its lenient margin) and 2.4 from lanes 0 and 3. It goes down once play has begun: a
    // touch that began on the count's cover belongs to the UI. Should the song be lost, the
    // game-over screen waits for Space, pressed each second (it also pulls the trigger, which the
    // finger holds anyway).
    {
        std::ofstream drag(dir / "drag.txt");
        drag << "t=3.5 down 0 540 500\n";
        for (int t = 4; t < 200; ++t)
            drag << "t=" << t << ".0 key Space down\nt=" << t << ".1 key Space up\n";
        drag << "t=200 up 0\n";
    }
    const nlohmann::json result = PlayFromTheMenus("--touches '" + (dir / "drag.txt").string() + "'");
    ASSERT_FALSE(result.is_null()) << errors;
    const int hits = result["perfect"].get<int>() + result["good"].get<int>() + result["cool"].get<int>() +
                     result["bad"].get<int>();
    EXPECT_GT(hits, 20) << "the inner lanes' notes are shot";
    EXPECT_GT(result["miss"].get<int>(), 10) << "the outer lanes' notes pass";
}

TEST_F(ShootingRunTest, AGunChosenByAnAdIsTheGunOfTheNextRun) {
    // The rewarded ad plays for a few seconds before its reward.
    std::ofstream(dir / "pick.txt") << "t=0.3 click ShootingButton\n"
                                       "t=2.5 click GunButton\n"
                                       "t=2.8 click NextGunButton\n"
                                       "t=3.1 click SelectGunButton\n"
                                       "t=20 quit\n";
    ASSERT_EQ(Run("--scene ModeSelect4 --ads rewarded --ui-script '" + (dir / "pick.txt").string() + "'"), 0)
        << errors;
    errors.clear();
    const nlohmann::json result = PlayFromTheMenus("--autoplay", "info");
    ASSERT_FALSE(result.is_null()) << errors;
    EXPECT_NE(errors.find("gun 'gun-2' in hand"), std::string::npos) << errors;
}

TEST_F(ShootingRunTest, ASongNobodyShootsIsLostAndPaysNoCoins) {
    // The game-over screen's Next, then N turns the revival down (pressed each second: it is no
    // key of play).
    std::ofstream(dir / "lose.txt") << "quit-on-result\n"
                                       "t=0.3 click ShootingButton\n"
                                       "t=1.5 click PlayButton\n"
                                       "t=2.0 wait Next\n"
                                       "t=2.1 click Next\n";
    {
        std::ofstream keys(dir / "keys.txt");
        for (int t = 4; t < 200; ++t) keys << "t=" << t << ".0 key N down\nt=" << t << ".1 key N up\n";
    }
    const int status =
        Run("--scene ModeSelect4 --ui-script '" + (dir / "lose.txt").string() + "' --touches '" +
            (dir / "keys.txt").string() + "' --result-json '" + (dir / "result.json").string() + "'");
    ASSERT_EQ(status, 0) << errors;
    std::ifstream in(dir / "result.json");
    ASSERT_TRUE(in) << errors;
    const nlohmann::json result = nlohmann::json::parse(in);
    EXPECT_EQ(result["result"], "LOSE");
    EXPECT_EQ(result["coins"], 0) << "the shooting bonus is for a won song only";
}

TEST_F(ShootingRunTest, AWeaponPutInUseInTheWeaponPanelIsTheGunOfTheNextRun) {
    // The second weapon opens by a rewarded ad and is put in use with it.
    std::ofstream(dir / "weapon.txt") << "t=0.3 click ShootingButton\n"
                                         "t=2.5 click WeaponsButton\n"
                                         "t=2.8 click Cell_gun-2\n"
                                         "t=3.1 click UnlockWeaponAdButton\n"
                                         "t=20 quit\n";
    ASSERT_EQ(Run("--scene ModeSelect4 --ads rewarded --ui-script '" + (dir / "weapon.txt").string() + "'"),
              0)
        << errors;
    errors.clear();
    const nlohmann::json result = PlayFromTheMenus("--autoplay", "info");
    ASSERT_FALSE(result.is_null()) << errors;
    EXPECT_NE(errors.find("gun 'gun-2' in hand"), std::string::npos) << errors;
}

} // namespace
