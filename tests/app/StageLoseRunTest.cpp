// The executable, headless, losing the lantern walk: the stage's lose clip plays before the
// game-over screen (its listener cues the stage when the clip starts and ends), then the stage's
// own game-over pose falls once with the death sound and loops quietly while the screen waits.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {
namespace fs = std::filesystem;

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(StageLoseRunTest, ALostLanternWalkClosesItsCurtainThenTheDeathSoundPlaysOnce) {
    std::string pattern = (fs::temp_directory_path() / "stage-lose-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    // Nobody plays: the song is lost, and 150 s of frames leave the game-over screen waiting long
    // enough for a looping pose to repeat its sound many times over.
    const std::string command =
        std::string(OSTREBAY_EXECUTABLE) +
        " --headless --log-level info --song lantern-walk --frames 9000 --data-dir '" +
        (dir / "data").string() + "' 2>&1";
    std::string log;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) log += buffer.data();
    const int status = ::pclose(pipe);
    fs::remove_all(dir);
    // The run ends on its frame count, the song unfinished: an exit, not a crash.
    ASSERT_TRUE(WIFEXITED(status)) << log;

    const std::size_t moves = log.find("'ClipCues/CurtainMoves' fired");
    const std::size_t still = log.find("'ClipCues/CurtainStill' fired");
    const std::size_t screen = log.find("game over screen shown");
    ASSERT_NE(moves, std::string::npos) << "the lose clip did not start\n" << log;
    ASSERT_NE(still, std::string::npos) << "the lose clip did not end\n" << log;
    ASSERT_NE(screen, std::string::npos) << log;
    EXPECT_LT(moves, still);
    EXPECT_LT(still, screen) << "the game-over screen came before the clip ended";
    EXPECT_EQ(Count(log, "game over animation: death sound"), 1u);
}

} // namespace
