// The executable's answers to unusable data folders and outputs: a clean message and a non-zero
// exit status, never an abort, and never a special file turned into a plain one.

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct GameRun {
    int status = -1; ///< exit status, or 128 + signal
    std::string errors;
};

// Runs the game headless with the arguments; stderr is collected.
GameRun RunGame(const std::vector<std::string>& args) {
    std::string command = std::string(OSTREBAY_EXECUTABLE) + " --headless --log-level off";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " 2>&1 >/dev/null";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.errors += buffer.data();
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "cli-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(CommandLineTest, AnUnusableDataFolderGetsTheMessageAndStatus2) {
    std::ofstream(dir / "file") << "x";
    fs::create_directories(dir / "busy");
    // The test holds the lock as a running instance would.
    int lock = ::open((dir / "busy" / "ostrebay.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    struct Row {
        fs::path folder;
        std::string says;
    };
    const std::vector<Row> rows = {
        {dir / std::string(256, 'd'), "File name too long"},
        {dir / "file", "Not a directory"},
        {dir / "file" / "below", "Not a directory"},
        {dir / "busy", "another instance of the game is using it"},
    };
    for (const Row& row : rows) {
        const GameRun run = RunGame({"--frames", "1", "--data-dir", row.folder.string()});
        EXPECT_EQ(run.status, 2) << row.folder << "\n" << run.errors;
        EXPECT_NE(run.errors.find("error: cannot use data folder"), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(row.says), std::string::npos) << run.errors;
    }
    ::close(lock);
    EXPECT_EQ(RunGame({"--frames", "1", "--data-dir", (dir / "busy").string()}).status, 0)
        << "free again once the holder is gone";
}

TEST_F(CommandLineTest, OutputsKeepSpecialFilesAndFailuresEndTheRunNonZero) {
    const fs::path device = dir / "null";
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    const std::vector<std::string> song = {"--song", "tutorial", "--difficulty", "0", "--autoplay"};
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    std::vector<Row> rows = {
        {{"--frames", "2", "--result-json", (dir / "folder").string()}, 2, "it is a folder"},
        {{"--frames", "2", "--screenshot", (dir / "fifo" / "x.png").string()}, 2, "Not a directory"},
        {{"--frames", "2", "--audio-out", (dir / "folder").string()}, 2, "it is a folder"},
        // Writable at the start, but nothing ever reads: found when the result is written.
        {{"--result-json", (dir / "fifo").string()}, 1, "nothing reads from it"},
    };
    rows.back().args.insert(rows.back().args.begin(), song.begin(), song.end());
    if (haveDevice) {
        Row all{{"--result-json", device.string(), "--screenshot", device.string(), "--audio-out",
                 device.string()},
                0,
                ""};
        all.args.insert(all.args.begin(), song.begin(), song.end());
        rows.push_back(all);
    }
    for (const Row& row : rows) {
        const GameRun run = RunGame([&] {
            auto args = row.args;
            args.insert(args.end(), {"--data-dir", (dir / "data").string()});
            return args;
        }());
        EXPECT_EQ(run.status, row.status) << row.args.back() << "\n" << run.errors;
        if (row.status != 0) {
            EXPECT_NE(run.errors.find("error: cannot write"), std::string::npos) << run.errors;
        }
        EXPECT_NE(run.errors.find(row.says), std::string::npos) << run.errors;
    }
    if (haveDevice) {
        EXPECT_EQ(fs::symlink_status(device).type(), fs::file_type::character);
    }
    EXPECT_EQ(fs::symlink_status(dir / "fifo").type(), fs::file_type::fifo);
}

// A run killed between writing a temporary file and renaming it leaves the file behind; with the
// folder locked, the next start knows nobody else is writing and clears them.
TEST_F(CommandLineTest, AStartClearsTheTemporaryFilesAKilledRunLeft) {
    const fs::path data = dir / "data";
    fs::create_directories(data / "bundles");
    const std::vector<std::string> stale = {"remote_config.json.tmp", "result.json.Xy12Ab.tmp",
                                            "bundles/songs.zip.a1B2c3.part"};
    const std::vector<std::string> kept = {"notes.part", "bundles/songs.zip"};
    for (const auto& name : stale) std::ofstream(data / name) << "x";
    for (const auto& name : kept) std::ofstream(data / name) << "x";
    ASSERT_EQ(RunGame({"--frames", "1", "--data-dir", data.string()}).status, 0);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(data / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(data / name)) << name;
}

// Runs the game headless with the arguments at log level info; its output and log are collected.
std::string RunGameLog(const std::vector<std::string>& args) {
    std::string command = std::string(OSTREBAY_EXECUTABLE) + " --headless --log-level info";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " 2>&1";
    std::string log;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return log;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) log += buffer.data();
    ::pclose(pipe);
    return log;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(CommandLineTest, ATouchTimelineJumpsTheSongAndTakesTheReviveOfferBeforeTheLoss) {
    // Nobody plays: the health runs out, the game-over screen goes on by itself after its 3 s, the
    // R key takes the first offer (free for a new player's first loss); the second loss gets the
    // automatic rewarded panel, whose ad revives; with no revival left the song is lost.
    std::ofstream(dir / "revive.txt") << "t=22.5 key R down\nt=22.6 key R up\n";
    const std::string lost =
        RunGameLog({"--data-dir", (dir / "a").string(), "--song", "paper-kites", "--touches",
                    (dir / "revive.txt").string(), "--result-json", (dir / "a.json").string()});
    for (const char* line :
         {"pre-game-over: replay of reason 1", "revival: free", "revival: rewound 2.00s",
          "revival: automatic rewarded panel", "rewardedInterstitial closed: reward earned"})
        EXPECT_NE(lost.find(line), std::string::npos) << line;
    EXPECT_NE(ReadAll(dir / "a.json").find("\"result\": \"LOSE\""), std::string::npos);

    // Automatic play jumps ahead past the first drop: the events on the way fire during the skip.
    std::ofstream(dir / "skip.txt") << "t=4.0 skip 24\n";
    const std::string won =
        RunGameLog({"--data-dir", (dir / "b").string(), "--song", "paper-kites", "--autoplay", "--touches",
                    (dir / "skip.txt").string(), "--result-json", (dir / "b.json").string()});
    EXPECT_NE(won.find("play command (line 1): skip 24.000s"), std::string::npos);
    EXPECT_NE(won.find("chart event 'Add Camera Zoom-0.25-0' fired"), std::string::npos);
    EXPECT_NE(won.find("chart event 'Set Cam Zoom-1-0.6' fired"), std::string::npos);
    EXPECT_NE(ReadAll(dir / "b.json").find("\"result\": \"WIN\""), std::string::npos);
    // The run ends on the result screen itself, not on the loading screen that led to it (the
    // last frame is what --screenshot saves).
    EXPECT_NE(won.find("run ends: the result screen is in view"), std::string::npos);
}

} // namespace
