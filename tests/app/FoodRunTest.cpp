// The food run of the executable, headless, from the mode select: plates opened, won and eaten by a
// menu script, automatic play winning the excerpts, and a storm of wrong key presses on one lane in
// the third excerpt emptying the health; the run ends on the food result.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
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
    // The word that follows the first `prefix` in the log, up to a space, a bracket or the line's
    // end; empty without one.
    static std::string WordAfter(const std::string& log, const std::string& prefix) {
        const std::size_t at = log.find(prefix);
        if (at == std::string::npos) return {};
        const std::size_t from = at + prefix.size();
        return log.substr(from, log.find_first_of(" ()\n", from) - from);
    }
    fs::path dir;
};

TEST_F(FoodRunTest, TwoPlatesWonAndEatenThenTheHealthRunsOutOnTheResult) {
    {
        std::ofstream menu(dir / "menu.txt");
        menu << "quit-on-result\n"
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
        // From just after the third plate opens, whatever songs were dealt and however long they
        // took: lane 0 pressed five times a second, a wrong tap whenever no note of that lane is at
        // the line (presses while the stage loads and counts in change nothing).
        for (int i = 0; i < 600; ++i)
            menu << "t=" << 20.0 + i * 0.2 << " key D down\nt=" << 20.05 + i * 0.2 << " key D up\n";
    }
    const std::string log = RunFood(dir, "--autoplay --ui-script '" + (dir / "menu.txt").string() + "'");
    // Three plates, three songs: none dealt twice before the pool is used up.
    std::set<std::string> dealt;
    std::string plateOfLanterns;
    for (int i = 0; i < 3; ++i) {
        const std::string plate = "Disk" + std::to_string(i);
        const std::string song = WordAfter(log, "food: " + plate + " dealt ");
        ASSERT_FALSE(song.empty()) << log;
        dealt.insert(song);
        if (song == "lantern-walk") plateOfLanterns = plate;
    }
    EXPECT_EQ(dealt.size(), 3u) << log;
    // The lantern stage names its own dish; the others get one by their opponent's colour.
    ASSERT_FALSE(plateOfLanterns.empty()) << log;
    EXPECT_TRUE(Has(log, "food: " + plateOfLanterns + " serves sprites/foods/mooncake.png")) << log;

    // The first song starts at 15 of 100; a won song heals nothing (hits and holds alike), so each
    // dish lands on what the last one left; a dish is difficulty + speed rate + 3 (hard, then easy).
    const std::string first = WordAfter(log, "food: Disk0 eaten (");
    const std::string second = WordAfter(log, "food: Disk1 eaten (");
    ASSERT_TRUE(!first.empty() && !second.empty()) << log;
    const int hard = std::stoi(first), easy = std::stoi(second);
    EXPECT_GE(hard, 2 + 3);
    EXPECT_GE(easy, 0 + 3);
    const int afterFirst = 15 + hard, afterSecond = afterFirst + easy;
    EXPECT_TRUE(Has(log, "food: health 15 -> " + std::to_string(afterFirst) + " of 100")) << log;
    EXPECT_TRUE(Has(log, "food: health " + std::to_string(afterFirst) + " -> " + std::to_string(afterSecond) +
                             " of 100"))
        << log;
    EXPECT_TRUE(Has(log, "food result: 2 plates (best 2)")) << log;
    EXPECT_TRUE(Has(log, "result: offers replay and home only")) << log;

    // A later run that eats nothing keeps the stored best; without play its first excerpt is lost.
    std::ofstream(dir / "menu2.txt") << "quit-on-result\n"
                                        "t=0.5 click FoodModeButton\n"
                                        "t=1 wait Disk0\n"
                                        "t=5 click Disk0\n";
    const std::string again = RunFood(dir, "--ui-script '" + (dir / "menu2.txt").string() + "'");
    EXPECT_TRUE(Has(again, "food result: 0 plates (best 2)")) << again;
}

} // namespace
