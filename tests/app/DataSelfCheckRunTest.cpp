// The self-checks through the executable: the packaged content passes them (a broken asset fails
// this test and so the build's checks), a clean content folder logs nothing but the catalogue's
// closing line, and a broken one names every fault and exits 1.

#include "GameProcess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace fs = std::filesystem;

class DataSelfCheckRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "selfcheck-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    int Run(std::vector<std::string> args, std::string& output) const {
        args.insert(args.begin(),
                    {"--dev", "--self-check", "--log-level", "info", "--data-dir", (dir / "data").string()});
        testapp::GameProcess game(args, dir / "game.log");
        const int status = game.Wait(std::chrono::seconds(120));
        output = game.Output();
        return status;
    }
    static std::string Fixture(const char* name) {
        return (fs::path(OSTREBAY_FIXTURES_DIR) / "selfcheck" / name).string();
    }
    fs::path dir;
};
} // namespace

TEST_F(DataSelfCheckRunTest, ThePackagedContentPassesEveryCheck) {
    std::string out;
    EXPECT_EQ(Run({}, out), 0) << out;
    EXPECT_NE(out.find("self-checks: 0 faults"), std::string::npos) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    // Every packaged character was looked at.
    EXPECT_NE(out.find("START Checking character hero-dawn"), std::string::npos) << out;
}

TEST_F(DataSelfCheckRunTest, ACleanFolderLogsOnlyTheClosingLineAndStageNamesIgnoreCase) {
    std::string out;
    // Its stage alpha-stage plays Alpha_Inst and ALPHA-STAGE_Voices.
    EXPECT_EQ(Run({"--self-check-content", Fixture("clean")}, out), 0) << out;
    EXPECT_NE(out.find("[info] Hoan thanh unit test songData"), std::string::npos) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    EXPECT_EQ(out.find("[warning]"), std::string::npos) << out;
}

TEST_F(DataSelfCheckRunTest, ABrokenFolderNamesEachFaultInOrderAndExitsOne) {
    std::string out;
    EXPECT_EQ(Run({"--self-check-content", Fixture("broken")}, out), 1) << out;
    // In the order each check logs them; a song left out of the build needs no stage.
    std::size_t at = 0;
    for (std::string_view line :
         {"[error] File nhac inst gan vao map bi sai ten alpha-stage",
          "[error] bare-singer :: Character thieu iconDie", "[error] bare-singer :: Character thieu icon\n",
          "[error] bare-singer :: Character thieu animator", "[error] no-character :: thieu class Character",
          "[error] Thieu map trong build gamma-song", "[error] Thieu level trong build gamma-song",
          "[info] Hoan thanh unit test songData", "self-checks: 7 faults"}) {
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " (in order)\n" << out;
        at = found + line.size();
    }
    EXPECT_EQ(out.find("voice gan vao map bi sai ten"), std::string::npos) << out;
    EXPECT_EQ(out.find("delta-song"), std::string::npos) << out;
    EXPECT_EQ(out.find("idleClip"), std::string::npos) << out;
}
