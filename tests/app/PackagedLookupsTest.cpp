// The executable, headless, on the roads that look up packaged art with a fallback of their own:
// the story weeks (a week without art of its own shows the default item) and a song away from
// normal (a stage shared by all difficulties). The fallback is the usual case, so the log stays
// quiet about anything missing.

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

struct GameRun {
    int status = -1;
    std::string log;
};

GameRun RunGame(const std::string& args) {
    const std::string command =
        std::string(OSTREBAY_EXECUTABLE) + " --headless --log-level warn " + args + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.log += buffer.data();
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

class PackagedLookupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lookups-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string DataDir() const { return "--data-dir '" + (dir / "data").string() + "'"; }
    fs::path dir;
};

TEST_F(PackagedLookupsTest, TheStoryWeeksShowTheirDefaultItemWithoutAWarning) {
    std::ofstream(dir / "menu.txt") << "t=0.3 click StoryModeButton\n"
                                       "t=3 click NextWeekButton\n"
                                       "t=6 click NextWeekButton\n"
                                       "t=9 quit\n";
    const GameRun run =
        RunGame("--scene ModeSelect4 " + DataDir() + " --ui-script '" + (dir / "menu.txt").string() + "'");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("weekselect/"), std::string::npos) << run.log;
}

TEST_F(PackagedLookupsTest, SongsAwayFromNormalPlayTheSharedStageWithoutAWarning) {
    // Easy has no stage of its own for either song; hard has one for the lantern walk only.
    const struct {
        const char* song;
        const char* difficulty;
    } cases[] = {{"lantern-walk", "0"}, {"tutorial", "2"}, {"lantern-walk", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.song) + " " + c.difficulty);
        const GameRun run = RunGame(std::string("--song ") + c.song + " --difficulty " + c.difficulty +
                                    " --autoplay " + DataDir());
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(run.log.find("not found"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("could not be loaded"), std::string::npos) << run.log;
    }
}
} // namespace
