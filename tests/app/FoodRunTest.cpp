// The food run of the executable, headless, from the mode select: plates opened, won and eaten by a
// menu script, automatic play winning the excerpts, and a storm of wrong taps on an empty lane in the
// third excerpt emptying the health; the run ends on the food result.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {
namespace fs = std::filesystem;

std::string RunFood(const fs::path& dir, const std::string& args) {
    const std::string command = "OSTREBAY_REMOTE_CONFIG='" + (dir / "remote.json").string() + "' " +
                                std::string(OSTREBAY_EXECUTABLE) +
                                " --headless --log-level info --scene ModeSelect4 --data-dir '" +
                                (dir / "data").string() + "' " + args + " 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    ::pclose(pipe);
    return out;
}

class FoodRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "food-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // No revive offer: the first emptied health ends the run.
        std::ofstream(dir / "remote.json") << R"({"NUMREVIVAL": 0})";
    }
    void TearDown() override { fs::remove_all(dir); }
    bool Has(const std::string& log, const std::string& line) const {
        return log.find(line) != std::string::npos;
    }
    fs::path dir;
};

TEST_F(FoodRunTest, TwoPlatesWonAndEatenThenTheHealthRunsOutOnTheResult) {
    std::ofstream(dir / "menu.txt") << "quit-on-result\n"
                                       "t=0.5 click FoodModeButton\n"
                                       "t=1 wait Disk0\n"
                                       "t=5 click Disk0\n"
                                       "t=6 wait DiskFood0\n"
                                       // A plate with its dish does not open: the tap eats it.
                                       "t=7 click Disk0\n"
                                       "t=8 wait-gone DiskFood0\n"
                                       "t=12 click Disk1\n"
                                       "t=13 wait DiskFood1\n"
                                       "t=14 click Disk1\n"
                                       "t=15 wait-gone DiskFood1\n"
                                       "t=19 click Disk2\n";
    {
        // The third plate opens about 84 s into the run (seed 1); lane 0 is pressed five times a
        // second from then on, a wrong tap whenever no note of that lane is at the line.
        std::ofstream storm(dir / "storm.txt");
        for (int i = 0; i < 350; ++i)
            storm << "t=" << 90.0 + i * 0.2 << " key D down\nt=" << 90.05 + i * 0.2 << " key D up\n";
    }
    const std::string log = RunFood(dir, "--autoplay --ui-script '" + (dir / "menu.txt").string() +
                                             "' --touches '" + (dir / "storm.txt").string() + "'");
    // The first song starts at 15 of 100; a won song heals nothing (hits and holds alike), so each
    // dish lands on what the last one left; a dish is difficulty + speed rate + 3 (hard, then easy).
    EXPECT_TRUE(Has(log, "food: Disk0 eaten (6 health)")) << log;
    EXPECT_TRUE(Has(log, "food: health 15 -> 21 of 100")) << log;
    EXPECT_TRUE(Has(log, "food: Disk1 eaten (4 health)")) << log;
    EXPECT_TRUE(Has(log, "food: health 21 -> 25 of 100")) << log;
    // Three plates, three songs: none dealt twice before the pool is used up.
    EXPECT_TRUE(Has(log, "Disk0 dealt lantern-walk") && Has(log, "Disk1 dealt tutorial") &&
                Has(log, "Disk2 dealt paper-kites"))
        << log;
    EXPECT_TRUE(Has(log, "food result: 2 plates (best 2)")) << log;
    EXPECT_TRUE(Has(log, "result: offers replay and home only")) << log;

    // A later run that eats nothing keeps the stored best; without play its first excerpt is lost.
    std::ofstream(dir / "menu2.txt") << "quit-on-result\n"
                                        "t=0.5 click FoodModeButton\n"
                                        "t=1 wait Disk0\n"
                                        "t=5 click Disk0\n";
    const std::string second = RunFood(dir, "--ui-script '" + (dir / "menu2.txt").string() + "'");
    EXPECT_TRUE(Has(second, "food result: 0 plates (best 2)")) << second;
}

} // namespace
