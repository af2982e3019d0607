// The executable's answers to unusable data folders, inputs and outputs: a clean message and a
// non-zero exit status, never an abort or a wait for ever, and never a special file turned into a
// plain one.

#include "GameProcess.h"
#include "engine/store/PreferenceStore.h"

#include <array>
#include <chrono>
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
#include <thread>
#include <unistd.h>
#include <utility>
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

// Inputs are read only from regular files: a folder used to abort the run, a FIFO to block it in
// open() where even SIGTERM could not end it.
TEST_F(CommandLineTest, InputsThatAreNoRegularFileAreRefusedWithStatus2) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    const std::vector<std::string> song = {"--song", "tutorial", "--autoplay"};
    struct Row {
        std::vector<std::string> args;
        std::string says;
    };
    std::vector<Row> rows;
    for (const char* input : {"folder", "fifo"}) {
        const std::string why =
            input == std::string("folder") ? "it is a folder" : "it is not a regular file";
        const std::string path = (dir / input).string();
        rows.push_back({{"--ui-script", path}, "cannot read the ui script '" + path + "': " + why});
        rows.push_back({song, "cannot read the touch timeline " + path + ": " + why});
        rows.back().args.insert(rows.back().args.end(), {"--touches", path});
    }
    rows.push_back({{"--ui-script", "/dev/null"}, "'/dev/null': it is not a regular file"});
    for (Row& row : rows) {
        row.args.insert(row.args.begin(),
                        {"--headless", "--log-level", "off", "--data-dir", (dir / "data").string()});
        testapp::GameProcess game(row.args, dir / "run.log");
        EXPECT_EQ(game.Wait(std::chrono::seconds(60)), 2) << row.args.back() << "\n" << game.Output();
        EXPECT_NE(game.Output().find(row.says), std::string::npos) << game.Output();
    }
    EXPECT_EQ(fs::symlink_status(dir / "fifo").type(), fs::file_type::fifo);

    // The remote configuration read from a file: a FIFO is refused with a log, the run goes on.
    testapp::GameProcess game(
        {"--headless", "--log-level", "warn", "--frames", "30", "--data-dir", (dir / "data").string()},
        dir / "run.log", {{"OSTREBAY_REMOTE_CONFIG", (dir / "fifo").string()}});
    EXPECT_EQ(game.Wait(std::chrono::seconds(60)), 0) << game.Output();
    EXPECT_NE(game.Output().find("it is not a regular file"), std::string::npos) << game.Output();
}

// --today takes real days from 2000 to 2099 only: a day that does not exist used to run as the
// next real one, and a year past the clock's range stored a date two centuries back.
TEST_F(CommandLineTest, TodayTakesOnlyRealDaysWithinItsRange) {
    for (const char* bad :
         {"2027-02-30", "2027-13-01", "2027-04-31", "2027-00-10", "-001-01-01", "9999-12-31", "1999-12-31",
          "2100-01-01", "2027-2-3", "+027-02-03", "2027-02-03x", "2027-02-3 "}) {
        const GameRun run = RunGame({"--frames", "1", "--data-dir", (dir / "data").string(), "--today", bad});
        EXPECT_EQ(run.status, 2) << bad << "\n" << run.errors;
        EXPECT_NE(run.errors.find("is not a real date YYYY-MM-DD from 2000-01-01 to 2099-12-31"),
                  std::string::npos)
            << bad << "\n"
            << run.errors;
    }
    // The days at the ends and a leap day are taken, and are the day the game stores as its login.
    for (const char* good : {"2000-01-01", "2028-02-29", "2099-12-31"}) {
        const fs::path data = dir / (std::string("data-") + good);
        const GameRun run = RunGame({"--frames", "30", "--data-dir", data.string(), "--today", good});
        ASSERT_EQ(run.status, 0) << good << "\n" << run.errors;
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(data / "prefs.db"));
        const std::string login = engine::store::PreferenceStore::Default().GetString("last-time-login", "");
        engine::store::PreferenceStore::CloseDefault();
        EXPECT_EQ(login.substr(0, 10), good) << login;
    }
}

// Outputs are written under a temporary name of the game's own beside the target (or in the
// temporary folder when written through): a killed run leaves its file, and a later start
// given that target clears it, while a run still writing keeps its own.
TEST_F(CommandLineTest, AStartClearsTheOutputTemporariesOfKilledRunsOnly) {
    const fs::path out = dir / "out", tmp = dir / "tmp";
    fs::create_directories(out);
    fs::create_directories(tmp);
    const std::vector<std::pair<std::string, std::string>> env = {{"TMPDIR", tmp.string()}};
    const std::vector<fs::path> stale = {out / "result.json.ostrebay.Xy12Ab.tmp",
                                         tmp / "ostrebay-output.Qw12Er.tmp"};
    // Names of other programs (or a user's backup), and of other targets.
    const std::vector<fs::path> kept = {
        out / "result.json.backup.tmp",         out / "result.json.ostrebay.Xy1.tmp",
        out / "other.json.ostrebay.Xy12Ab.tmp", out / "result.json.ostrebay.Xy12Ab.part",
        tmp / "someone-else.Qw12Er.tmp",        tmp / "ostrebay-output.Q-12Er.tmp"};
    for (const fs::path& file : stale) std::ofstream(file) << "x";
    for (const fs::path& file : kept) std::ofstream(file) << "x";

    // A capture that runs until killed: its temporary file is beside the target while it runs.
    const fs::path wav = out / "mix.wav";
    auto temporaries = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(out))
            if (entry.path().filename().string().starts_with("mix.wav.")) found.push_back(entry.path());
        return found;
    };
    testapp::GameProcess capture({"--headless", "--log-level", "off", "--frames", "100000000", "--data-dir",
                                  (dir / "a").string(), "--audio-out", wav.string()},
                                 dir / "capture.log", env);
    for (int i = 0; i < 3000 && temporaries().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::vector<fs::path> live = temporaries();
    ASSERT_EQ(live.size(), 1u) << capture.Output();

    // A second run with the same targets while the capture goes on.
    testapp::GameProcess second({"--headless", "--log-level", "off", "--frames", "2", "--data-dir",
                                 (dir / "b").string(), "--audio-out", wav.string(), "--result-json",
                                 (out / "result.json").string()},
                                dir / "second.log", env);
    ASSERT_EQ(second.Wait(std::chrono::seconds(60)), 0) << second.Output();
    EXPECT_TRUE(fs::exists(live[0])) << "a running capture's file is its own";
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;

    capture.Kill();
    ASSERT_TRUE(fs::exists(live[0]));
    testapp::GameProcess third({"--headless", "--log-level", "off", "--frames", "2", "--data-dir",
                                (dir / "b").string(), "--audio-out", wav.string()},
                               dir / "third.log", env);
    ASSERT_EQ(third.Wait(std::chrono::seconds(60)), 0) << third.Output();
    EXPECT_TRUE(temporaries().empty()) << temporaries()[0];
    EXPECT_TRUE(fs::exists(wav));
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
    // Nobody plays: the health runs out, the game-over screen waits for Space (pressed each second
    // from 15 s on), the R key takes the first offer (free for a new player's first loss); the
    // second loss gets the automatic rewarded panel, whose ad revives; with no revival left the
    // song is lost.
    {
        std::ofstream timeline(dir / "revive.txt");
        timeline << "t=20.5 key R down\nt=20.6 key R up\n";
        for (int t = 15; t < 120; ++t)
            timeline << "t=" << t << ".0 key Space down\nt=" << t << ".1 key Space up\n";
    }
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
