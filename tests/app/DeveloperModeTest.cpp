// Developer mode in the real executable, headless: the console's commands from a file (their
// answers read back through the console's own preference look-up), a bad file refused before
// anything runs, the in-game panel and time slider reached by menu script and scripted touches,
// and a normal run in which none of the tools exists.

#include "GameProcess.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Each test works in its own temporary folder, which holds its command files, the game log,
// result.json and the player data under "data". Successive runs of one test share that folder: the
// log is overwritten by each run, while player data and result.json stay until the test removes
// them. A test that needs a fresh start for its second run therefore deletes them itself.
class DeveloperModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "devmode-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer and
        // the path can only be taken from the string afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The stream is a temporary that dies at the end of its statement, so the text is flushed and
    // the file closed before the path goes back to a caller that starts the game on it.
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    // Runs the game to its end; its output in `output`.
    int Run(std::vector<std::string> args, std::string& output,
            const std::vector<std::pair<std::string, std::string>>& env = {}) const {
        // Put in front of the caller's arguments, so each run is headless and keeps its data
        // inside the test's folder.
        args.insert(args.begin(), {"--headless", "--data-dir", (dir / "data").string()});
        testapp::GameProcess game(args, dir / "game.log", env);
        // A run still going after 240 s is sent SIGTERM, and SIGKILL 10 s later. Death by a signal
        // comes back as 128 plus its number (137 for SIGKILL), which fails a check for 0. The log
        // is read only after this returns, so it is complete.
        const int status = game.Wait(std::chrono::seconds(240));
        output = game.Output();
        return status;
    }
    // Counts matches that may overlap, since the search resumes one character after the last hit:
    // "aa" is found twice in "aaa".
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // A missing file gives a null value and broken JSON a discarded one, without an exception.
    // Neither is an object, so callers assert is_object() first; value() would throw on them.
    nlohmann::json Result() const {
        std::ifstream in(dir / "result.json");
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    fs::path dir;
};
} // namespace

TEST_F(DeveloperModeTest, CommandsFromAFileChangeThePlayersDataAsTheConsoleWould) {
    // The order matters: a look-up shows only what the lines above it did. debug-offset-time is
    // read after the two bad dates and before the valid one, so its empty text speaks for the bad
    // ones alone.
    const fs::path commands = Write("commands.txt", "# each answer is read back with dgpp\n"
                                                    "kc 0\n"
                                                    "kc -1\n"
                                                    "uw 2\n"
                                                    "dgpp current-week-unlock\n"
                                                    "dgpp WeekComplete-week0-StoryMode\n"
                                                    "dgpp WeekUnlock-week1-StoryMode\n"
                                                    "dgpp WeekComplete-week2-StoryMode\n"
                                                    "duac 9\n"
                                                    "duac 1\n"
                                                    "dgpp PARTNER-UnlockCharactersun\n"
                                                    "dgpp PARTNER-UnlockCharacterpartner-sun\n"
                                                    "dgpp UnlockCharacterpartner-sun\n"
                                                    "dsc 750\n"
                                                    "dgpp PlayerCoin\n"
                                                    "dct 31/02/2026 10:00:00\n"
                                                    "dct tomorrow\n"
                                                    "dgpp debug-offset-time\n"
                                                    "dct 01/06/2026 12:30:00\n"
                                                    "dgpp no-such-key\n");
    std::string out;
    // Status 0 although two dct lines carry unusable dates: those are answered while the commands
    // run, unlike a malformed number, which gets the whole file refused before the start.
    ASSERT_EQ(
        Run({"--frames", "60", "--dev", "--dev-commands", commands.string(), "--log-level", "warn"}, out), 0)
        << out;
    // kc 0 turns no-death on, kc -1 off.
    EXPECT_NE(out.find("> kc 0\nno death on\n"), std::string::npos) << out;
    // The echoed command and its answer are matched as one text across the line break, which ties
    // the answer to this command and not to the earlier kc 0.
    EXPECT_NE(out.find("> kc -1\nno death off\n"), std::string::npos) << out;
    // uw 2: the weeks 0 and 1 that exist, unlocked and completed; the current week is 2.
    EXPECT_NE(out.find("(int)current-week-unlock=2"), std::string::npos) << out;
    EXPECT_NE(out.find("(int)WeekComplete-week0-StoryMode=1"), std::string::npos) << out;
    EXPECT_NE(out.find("(int)WeekUnlock-week1-StoryMode=1"), std::string::npos) << out;
    EXPECT_NE(out.find("(int)WeekComplete-week2-StoryMode=0"), std::string::npos) << out;
    // duac 9 does nothing (no log line); duac 1 unlocks the partners under their prefix only.
    EXPECT_NE(out.find("> duac 9\n> duac 1\nUnlock all PARTNER character\n"), std::string::npos) << out;
    EXPECT_NE(out.find("(int)PARTNER-UnlockCharacterpartner-sun=1"), std::string::npos) << out;
    // The "(int)" directly before the key keeps this from matching the look-up of the key that
    // carries the PARTNER- prefix.
    EXPECT_NE(out.find("(int)UnlockCharacterpartner-sun=0"), std::string::npos) << out;
    EXPECT_NE(out.find("(int)PlayerCoin=750"), std::string::npos) << out;
    // A date that is no real date, or not in the pattern, stores nothing.
    EXPECT_NE(out.find("(string)debug-offset-time=\n"), std::string::npos) << out;
    // The first date fits the pattern but names a day that February lacks; the second does not fit
    // the pattern at all. Both get the same answer, with the text quoted back.
    for (const char* bad : {"> dct 31/02/2026 10:00:00\n'31/02/2026 10:00:00' is not a date",
                            "> dct tomorrow\n'tomorrow' is not a date"})
        EXPECT_NE(out.find(bad), std::string::npos) << bad << "\n" << out;
    // An absent key reads 0, 0 and an empty text.
    EXPECT_NE(out.find("(int)no-such-key=0\n(float)no-such-key=0\n(string)no-such-key=\n"), std::string::npos)
        << out;
}

TEST_F(DeveloperModeTest, AFileWithABadLineIsRefusedNamingEachOne) {
    const fs::path commands = Write("bad.txt", "dsc 5\nkc abc\nxyz 1\ndsc\nsc now\nkc 1.5\n");
    std::string out;
    EXPECT_EQ(Run({"--frames", "30", "--dev", "--dev-commands", commands.string()}, out), 2);
    const std::string file = commands.string();
    for (const std::string& line : {file + ":2: bad argument 'abc' (kc takes a whole number)",
                                    file + ":3: unknown command 'xyz' (help lists the commands)",
                                    file + ":4: missing argument (dsc takes a whole number)",
                                    file + ":5: bad argument 'now' (sc takes nothing)",
                                    file + ":6: bad argument '1.5' (kc takes a whole number)"})
        EXPECT_NE(out.find("error: " + line), std::string::npos) << line << "\n" << out;
    // The valid command stands before the bad ones, so it would have been echoed here if lines ran
    // as they were read.
    EXPECT_EQ(out.find("> dsc 5"), std::string::npos) << "a refused file runs nothing\n" << out;
    // The command file is a developer tool: a normal run does not take it.
    EXPECT_NE(Run({"--frames", "30", "--dev-commands", commands.string()}, out), 0);
    // Run replaces the text in `out`, so this looks at the second run only.
    EXPECT_NE(out.find("--dev-commands requires --dev"), std::string::npos) << out;
}

TEST_F(DeveloperModeTest, ARunWhoseCoinsWereSetPostsNoLeaderboardScore) {
    const fs::path config = Write("config.json", R"({"ISCLLAPI": 1})");
    // Both runs below get this same configuration, which leaves the command file as the difference
    // between them.
    const std::vector<std::pair<std::string, std::string>> env{{"OSTREBAY_REMOTE_CONFIG", config.string()}};
    std::string out;
    ASSERT_EQ(Run({"--song", "paper-kites", "--autoplay", "--log-level", "info", "--dev", "--dev-commands",
                   Write("coins.txt", "dsc 10\n").string()},
                  out, env),
              0)
        << out;
    EXPECT_NE(out.find("not posted (a developer command changed this run's progress)"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("leaderboard FreePlay: posted"), std::string::npos) << out;
    // Looking a value up changes nothing: that run's score goes up.
    fs::remove_all(dir / "data");
    // The counterpart to the run above: same song and options, fresh data, a command that only
    // reads. Without it, the missing post above could just as well come from posting that never
    // works.
    ASSERT_EQ(Run({"--song", "paper-kites", "--autoplay", "--log-level", "info", "--dev", "--dev-commands",
                   Write("look.txt", "dgpp PlayerCoin\n").string()},
                  out, env),
              0)
        << out;
    EXPECT_NE(out.find("leaderboard FreePlay: posted"), std::string::npos) << out;
}

TEST_F(DeveloperModeTest, ThePanelsEndSongEndsItItsIdleControlsDoNothingAndANormalRunHasNeither) {
    // The two controls expected to do nothing are used at 2.2 and 2.3, before End song at 2.5. Had
    // either ended or replaced the song, the result checked below would show another outcome or
    // song.
    const fs::path script = Write("end.txt", "quit-on-result\n"
                                             "t=0.1 wait DebugPanelButton\n"
                                             "t=2.0 click DebugPanelButton\n"
                                             "t=2.1 type NextGameIndex 2x\n"
                                             "t=2.2 click DebugNextGame\n"
                                             "t=2.3 click DebugGameOver\n"
                                             "t=2.5 click DebugEndGame\n");
    std::string out;
    ASSERT_EQ(Run({"--song", "paper-kites", "--autoplay", "--dev", "--log-level", "info", "--ui-script",
                   script.string(), "--result-json", (dir / "result.json").string()},
                  out),
              0)
        << out;
    // Read now, because the file is deleted before the second run.
    const nlohmann::json ended = Result();
    ASSERT_TRUE(ended.is_object()) << out;
    // A song index that is not a whole number, and Game over, leave the song playing.
    EXPECT_EQ(ended.value("songId", ""), "paper-kites");
    // Ending the song from the panel counts as a win, not as a loss or an abandoned run.
    EXPECT_EQ(ended.value("result", ""), "WIN");
    const int endedEarly = ended.value("perfect", 0);

    const fs::path normal = Write("normal.txt", "quit-on-result\n"
                                                "t=6.0 click DebugPanelButton\n"
                                                "t=6.1 click DebugConsoleCanvas\n");
    fs::remove_all(dir / "data");
    // Without this, a second run that wrote no result would be judged by the first run's file.
    fs::remove(dir / "result.json");
    ASSERT_EQ(Run({"--song", "paper-kites", "--autoplay", "--log-level", "info", "--ui-script",
                   normal.string(), "--result-json", (dir / "result.json").string()},
                  out),
              0)
        << out;
    // A click on an absent object is logged and the script goes on, so the run still reaches its
    // result with status 0.
    EXPECT_NE(out.find("ui script: no active object 'DebugPanelButton'"), std::string::npos) << out;
    EXPECT_NE(out.find("ui script: no active object 'DebugConsoleCanvas'"), std::string::npos) << out;
    const nlohmann::json full = Result();
    ASSERT_TRUE(full.is_object()) << out;
    // With 10 perfect hits in the shortened run, the full one needs at least 31. The strict
    // comparison also demands a hit in the full run when the shortened one had none.
    EXPECT_LT(endedEarly * 3, full.value("perfect", 0)) << "End song at 2.5 s left most notes unplayed";
}

// Three gestures are played. A tap at x 540 gives (540 - 270) / 540 = 0.5; the same tap again
// gives no change; a press at 270 dragged to 810 is released at 1. That makes two changes in all.
TEST_F(DeveloperModeTest, TheTimeSliderSeeksOnReleaseAndNotAgainAtTheSameValue) {
    // The slider lies across the top, 320 of the canvas's 640 units wide at 172 below the top: on
    // the 1080 x 1920 headless screen, from x 270 to 810 at 290 below the top (touches count up from
    // the bottom).
    const fs::path touches = Write("touches.txt", "t=3.0 down 0 540 1630\n"
                                                  "t=3.1 up 0\n"
                                                  "t=4.0 down 0 540 1630\n"
                                                  "t=4.1 up 0\n"
                                                  "t=5.0 down 0 270 1630\n"
                                                  "t=5.1 move 0 810 1630\n"
                                                  "t=5.2 up 0\n");
    std::string out;
    ASSERT_EQ(Run({"--song", "paper-kites", "--autoplay", "--dev", "--log-level", "info", "--touches",
                   touches.string(), "--result-json", (dir / "result.json").string()},
                  out),
              0)
        << out;
    EXPECT_EQ(Count(out, "sliderTime value changed from"), 2) << out;
    EXPECT_NE(out.find("sliderTime value changed from 0 to 0.5"), std::string::npos) << out;
    // The change starts from 0.5 although the finger went down at the slider's zero end, so the
    // value under the press was not applied.
    EXPECT_NE(out.find("sliderTime value changed from 0.5 to 1"), std::string::npos) << out;
    // A song whose end time is 0 spans its whole clip: the middle is half of it, the end all of it.
    std::smatch half, end;
    // The first group is the position sought, the second the length of the song.
    const std::regex seek(R"(debug time bar: seek to ([0-9.]+) s of ([0-9.]+) s)");
    ASSERT_TRUE(std::regex_search(out, half, seek)) << out;
    // Kept in a named string because the matches in `end` point into it; a temporary would be gone
    // before they are read. Searching what follows the first match finds the second seek.
    const std::string rest = half.suffix();
    ASSERT_TRUE(std::regex_search(rest, end, seek)) << out;
    const double length = std::stod(half[2]);
    // Gives the next two checks their meaning: with a length close to zero, almost any position
    // would lie within the 0.15 s tolerance.
    EXPECT_GT(length, 30.0);
    EXPECT_NEAR(std::stod(half[1]), length / 2, 0.15);
    EXPECT_NEAR(std::stod(end[1]), length, 0.15);
    // The seek to the end left the rest of the song unplayed, and the run reached its result.
    const nlohmann::json result = Result();
    ASSERT_TRUE(result.is_object()) << out;
    EXPECT_EQ(result.value("songId", ""), "paper-kites");
}

TEST_F(DeveloperModeTest, ATestStageIsPlayedForEverySongOfTheRun) {
    // The wait-gone step separates the two results: without it the second wait could be met by the
    // first result's button, and the run would quit before the replay. For the same reason the
    // script ends with its own quit and not with quit-on-result, which would stop at the first
    // result.
    const fs::path script = Write("replay.txt", "t=0.3 click FreePlayButton\n"
                                                "t=0.8 type SearchField kites\n"
                                                "t=1.2 click PlayButton\n"
                                                "t=1.3 wait ReplayButton\n"
                                                "t=1.8 click ReplayButton\n"
                                                "t=1.9 wait-gone ReplayButton\n"
                                                "t=2.0 wait ReplayButton\n"
                                                "t=2.5 quit\n");
    std::string out;
    ASSERT_EQ(Run({"--dev", "--test-stage", "lantern-walk", "--scene", "ModeSelect4", "--ui-script",
                   script.string(), "--autoplay", "--ads", "none", "--log-level", "info"},
                  out),
              0)
        << out;
    // One line for the first play and one for the replay.
    EXPECT_EQ(Count(out, "test stage lantern-walk in place of paper-kites's own"), 2) << out;
    // The frame limit keeps this short should the unknown stage be accepted after all.
    EXPECT_NE(Run({"--frames", "5", "--dev", "--test-stage", "no-such-stage"}, out), 0);
    EXPECT_NE(out.find("error: no packaged stage 'no-such-stage'"), std::string::npos) << out;
}

TEST_F(DeveloperModeTest, ThePanelsCharacterChangeReloadsTheSongWithOtherSkins) {
    const fs::path script = Write("change.txt", "quit-on-result\n"
                                                "t=0.1 wait DebugPanelButton\n"
                                                "t=2.0 click DebugPanelButton\n"
                                                "t=2.5 click DebugChangeCharacter\n");
    std::string out;
    ASSERT_EQ(Run({"--song", "paper-kites", "--autoplay", "--dev", "--log-level", "info", "--ui-script",
                   script.string()},
                  out),
              0)
        << out;
    // The position is kept so that the skin search below starts there; a skin logged by the first
    // load cannot satisfy it.
    const std::size_t changed = out.find("Random character index 0");
    ASSERT_NE(changed, std::string::npos) << out;
    // The song is loaded again, on the skins the index chose.
    EXPECT_NE(out.find("skin 'hero-", changed), std::string::npos) << out;
}
