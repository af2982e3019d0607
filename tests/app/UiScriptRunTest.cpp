// A menu script run of the executable, headless: mode select, free play, a search typed into the
// box, the found song's Play button, automatic play to the result, which ends the run.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace {
namespace fs = std::filesystem;

int RunMenuScript(const std::string& args, std::string* errors, const std::string& logLevel = "warn") {
    const std::string command = std::string(OSTREBAY_EXECUTABLE) + " --headless --log-level " + logLevel +
                                " " + args + " 2>&1 >/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) *errors += buffer.data();
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class UiScriptRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ui-script-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};
} // namespace

TEST_F(UiScriptRunTest, ASongFoundThroughTheListPlaysToItsResult) {
    std::ofstream(dir / "menu.txt") << "quit-on-result\n"
                                       "t=0.3 click FreePlayButton\n"
                                       "t=0.8 type SearchField kites\n"
                                       "t=1.2 click PlayButton\n";
    std::string errors;
    const int status = RunMenuScript("--scene ModeSelect4 --autoplay --data-dir '" + (dir / "data").string() +
                                         "' --ui-script '" + (dir / "menu.txt").string() +
                                         "' --result-json '" + (dir / "result.json").string() + "'",
                                     &errors);
    ASSERT_EQ(status, 0) << errors;
    std::ifstream in(dir / "result.json");
    ASSERT_TRUE(in) << errors;
    const nlohmann::json result = nlohmann::json::parse(in);
    EXPECT_EQ(result["songId"], "paper-kites");
    EXPECT_EQ(result["result"], "WIN");
    EXPECT_EQ(result["miss"], 0);
}

TEST_F(UiScriptRunTest, ABadScriptIsRefusedBeforeAnythingRuns) {
    // A key step names a key and "down" or "up".
    std::ofstream(dir / "menu.txt")
        << "t=1 click\nt=2 wave Hello\nt=3 key NoSuchKey down\nt=4 key D sideways\n"
           "t=5 key D down\n";
    std::string errors;
    const int status = RunMenuScript("--scene ModeSelect4 --data-dir '" + (dir / "data").string() +
                                         "' --ui-script '" + (dir / "menu.txt").string() + "'",
                                     &errors);
    EXPECT_EQ(status, 2);
    EXPECT_NE(errors.find("line 1"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 3"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 4"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("line 5"), std::string::npos) << errors;
}

// The whole road of a session, by the widgets' names: the home screen's Start (not a first launch's
// tutorial, switched off by the configuration), the mode select, free play, a searched song, its
// result, a recommended song's card, that song's result, and Home back to the mode select.
TEST_F(UiScriptRunTest, TheStartUpRoadReachesEachSceneInOrder) {
    std::ofstream(dir / "remote.json") << R"({"IGTSGIFT": 0})";
    std::ofstream(dir / "menu.txt") << "t=2 click SkipIntro\n"
                                       "t=4 click Enter\n"
                                       "t=6 click FreePlayButton\n"
                                       "t=7 type SearchField kites\n"
                                       "t=8 click PlayButton\n"
                                       "t=90 click RecommendCard-tutorial\n"
                                       "t=180 click HomeButton\n"
                                       "t=185 quit\n";
    ::setenv("OSTREBAY_REMOTE_CONFIG", (dir / "remote.json").c_str(), 1);
    const std::string command = std::string(OSTREBAY_EXECUTABLE) +
                                " --headless --autoplay --log-level debug --frames 20000 --data-dir '" +
                                (dir / "data").string() + "' --ui-script '" + (dir / "menu.txt").string() +
                                "' >'" + (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ::unsetenv("OSTREBAY_REMOTE_CONFIG");
    std::ifstream in(dir / "log.txt");
    std::string line, scenes, all;
    while (std::getline(in, line)) {
        all += line + "\n";
        const auto start = line.find("scene '");
        if (start != std::string::npos && line.find("' loaded") != std::string::npos)
            scenes += line.substr(start + 7, line.find('\'', start + 7) - start - 7) + " ";
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << all;
    EXPECT_EQ(scenes, "Home ModeSelect4 Game GameResult Game GameResult ModeSelect4 ") << all;
    EXPECT_NE(all.find("song card: start"), std::string::npos) << "the recommended card started its song";
}

// The second character test from mode select: its list, the first song's Play, the random stretch
// played to its result on hard.
TEST_F(UiScriptRunTest, ASecondCharacterTestSongPlaysItsStretchToTheResult) {
    std::ofstream(dir / "menu.txt") << "quit-on-result\n"
                                       "t=0.5 click CharacterTestV2Button\n"
                                       "t=2 click PlayButton\n";
    const std::string command = std::string(OSTREBAY_EXECUTABLE) +
                                " --headless --autoplay --log-level debug --scene ModeSelect4 --data-dir '" +
                                (dir / "data").string() + "' --ui-script '" + (dir / "menu.txt").string() +
                                "' --result-json '" + (dir / "result.json").string() + "' >'" +
                                (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(dir / "log.txt");
    const std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << all;
    EXPECT_NE(all.find("scene 'LevelSelectCharTestSimulatorV2' loaded"), std::string::npos) << all;
    EXPECT_NE(all.find("character test V2: start '"), std::string::npos);
    EXPECT_NE(all.find("scene 'GameCharTestSimulatorV2' loaded"), std::string::npos);
    EXPECT_NE(all.find("practice stretch ::"), std::string::npos);
    EXPECT_NE(all.find("scene 'GameResult' loaded"), std::string::npos);
    std::ifstream in(dir / "result.json");
    ASSERT_TRUE(in);
    const nlohmann::json result = nlohmann::json::parse(in);
    EXPECT_EQ(result["result"], "WIN");
    EXPECT_GT(result["perfect"].get<int>(), 0);
}

// The duel from mode select, opened from the start by its unlock week: the list, the card's Play,
// the character choice's Play, and the song to its duel result. Nobody taps, so it is a draw.
TEST_F(UiScriptRunTest, ADuelFromModeSelectPlaysToItsResult) {
    std::ofstream(dir / "remote.json") << R"({"IGTSGIFT": 0, "TFMUW": -1})";
    ::setenv("OSTREBAY_REMOTE_CONFIG", (dir / "remote.json").c_str(), 1);
    // The first launch keeps the configuration, which the second one's mode select reads at once.
    const std::string data = " --headless --log-level debug --data-dir '" + (dir / "data").string() + "'";
    ASSERT_EQ(std::system((std::string(OSTREBAY_EXECUTABLE) + data + " --frames 30 >/dev/null 2>&1").c_str()),
              0);
    std::ofstream(dir / "menu.txt") << "quit-on-result\n"
                                       "t=0.5 click TwoRallekButton\n"
                                       "t=1.5 click PlayButton\n"
                                       "t=2.5 click DuelPlayButton\n";
    const std::string command = std::string(OSTREBAY_EXECUTABLE) + data +
                                " --scene ModeSelect4 --ui-script '" + (dir / "menu.txt").string() + "' >'" +
                                (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ::unsetenv("OSTREBAY_REMOTE_CONFIG");
    std::ifstream log(dir / "log.txt");
    const std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << all;
    EXPECT_NE(all.find("', player 1 on the player side"), std::string::npos) << all;
    EXPECT_NE(all.find("duel over: P1 0 - P2 0, a draw"), std::string::npos) << all;
    EXPECT_NE(all.find("game mode TwoRallek"), std::string::npos) << "the finished song is a duel record";
    EXPECT_NE(all.find("scene 'TwoRallekGameResult' loaded"), std::string::npos) << all;
}

// Rising notes from their four menus: a free-play card's Rise (its rewarded unlock), then Play;
// the song options' Rising, played after the options' rewarded ad; the rising story's first week,
// opened by the configuration from the start; and the landscape list's card Rise, played after its
// tap-area picker, upright in the landscape list's own rising scene. Each plays to the result.
TEST_F(UiScriptRunTest, RisingNotesPlayFromTheirMenusToTheirResults) {
    std::ofstream(dir / "remote.json") << R"({"IGTSGIFT": 0, "NUMUW": -1})";
    ::setenv("OSTREBAY_REMOTE_CONFIG", (dir / "remote.json").c_str(), 1);
    const std::string data = " --headless --log-level debug --data-dir '" + (dir / "data").string() + "'";
    ASSERT_EQ(std::system((std::string(OSTREBAY_EXECUTABLE) + data + " --frames 30 >/dev/null 2>&1").c_str()),
              0);
    struct Road {
        const char* name;
        const char* script;
        const char* scene = "GameDownToUp";
    } const roads[] = {
        {"card", "quit-on-result\nt=0.3 click FreePlayButton\nt=0.8 type SearchField kites\n"
                 "t=1.2 click NoteUp\nt=6 click PlayButton\n"},
        {"options", "quit-on-result\nt=0.3 click FreePlayButton\nt=0.8 type SearchField kites\n"
                    "t=1.2 click OptionsButton\nt=1.6 click OptionNoteUp\nt=2 click OptionPlayAdsButton\n"},
        {"story", "quit-on-result\nt=0.5 click StoryModeNoteUpButton\nt=1.5 click StartWeekButton\n"},
        {"landscape",
         "quit-on-result\nt=0.3 click FreePlayButton\nt=0.8 click FreePlayLandscapeButton\n"
         "t=1.3 type SearchField kites\nt=1.8 click NoteUp\nt=6.5 click PlayButton\nt=7 click "
         "TapAreaPlayButton\n",
         "GameDownToUpLandscape"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        std::ofstream(dir / "menu.txt") << road.script;
        std::filesystem::remove(dir / "result.json");
        const std::string command =
            std::string(OSTREBAY_EXECUTABLE) + data + " --scene ModeSelect4 --autoplay --ui-script '" +
            (dir / "menu.txt").string() + "' --result-json '" + (dir / "result.json").string() + "' >'" +
            (dir / "log.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream log(dir / "log.txt");
        const std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << all;
        EXPECT_NE(all.find(std::string("scene '") + road.scene + "' loaded"), std::string::npos) << all;
        std::ifstream in(dir / "result.json");
        ASSERT_TRUE(in) << all;
        const nlohmann::json result = nlohmann::json::parse(in);
        EXPECT_EQ(result["result"], "WIN");
        EXPECT_GT(result["perfect"].get<int>(), 0);
        EXPECT_EQ(result["miss"], 0);
    }
    ::unsetenv("OSTREBAY_REMOTE_CONFIG");
}

// The first challenge from mode select's map: its goal ("Miss < 3") and the detail's Play. Left
// alone the notes pass and the third miss breaks it, to the broken panel; in automatic play it is a
// VICTORY (which pays no coins); with the detail's NOTE UP tab the same goal plays with rising notes.
TEST_F(UiScriptRunTest, AChallengeFromTheMapBreaksOrPassesInEitherStyle) {
    std::ofstream(dir / "remote.json") << R"({"IGTSGIFT": 0, "CHMUW": -1})";
    ::setenv("OSTREBAY_REMOTE_CONFIG", (dir / "remote.json").c_str(), 1);
    const std::string data = " --headless --log-level debug --data-dir '" + (dir / "data").string() + "'";
    ASSERT_EQ(std::system((std::string(OSTREBAY_EXECUTABLE) + data + " --frames 30 >/dev/null 2>&1").c_str()),
              0);
    struct Road {
        const char* name;
        const char* flags;
        const char* tab;
        const char* scene;
        const char* outcome;
    } const roads[] = {
        {"broken", "", "", "GameChallenge", "challenge result: broken at 3 misses"},
        {"passed", " --autoplay", "", "GameChallenge", "challenge result: VICTORY (0 coins)"},
        {"rising", " --autoplay", "t=1.8 click NoteUp\n", "GameChallengeDownToUp",
         "challenge result: VICTORY (0 coins)"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        std::ofstream(dir / "menu.txt") << "t=0.5 click ChallengeButton\nt=1.5 click GoalRow\n"
                                        << road.tab << "t=2.2 click Play\nt=75 quit\n";
        const std::string command = std::string(OSTREBAY_EXECUTABLE) + data + road.flags +
                                    " --scene ModeSelect4 --frames 0 --ui-script '" +
                                    (dir / "menu.txt").string() + "' >'" + (dir / "log.txt").string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream log(dir / "log.txt");
        const std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << all;
        EXPECT_NE(all.find(std::string("scene '") + road.scene + "' loaded"), std::string::npos) << all;
        EXPECT_NE(all.find("scene 'ChallengeGameResult' loaded"), std::string::npos) << all;
        EXPECT_NE(all.find(road.outcome), std::string::npos) << all;
    }
    ::unsetenv("OSTREBAY_REMOTE_CONFIG");
}

// A challenge game's pause menu leaves the challenges altogether: its Mode select opens mode
// select's own screen, not the challenge map the game came from (which Exit returns to).
TEST_F(UiScriptRunTest, AChallengePausedLeavesForModeSelectOrForTheMap) {
    std::ofstream(dir / "remote.json") << R"({"IGTSGIFT": 0, "CHMUW": -1})";
    ::setenv("OSTREBAY_REMOTE_CONFIG", (dir / "remote.json").c_str(), 1);
    const std::string data =
        " --headless --log-level debug --ads none --data-dir '" + (dir / "data").string() + "'";
    ASSERT_EQ(std::system((std::string(OSTREBAY_EXECUTABLE) + data + " --frames 30 >/dev/null 2>&1").c_str()),
              0);
    struct Road {
        const char* button;
        bool onMap;
    } const roads[] = {{"PauseModeSelect", false}, {"Exit", true}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.button);
        std::ofstream(dir / "menu.txt")
            << "t=0.5 click ChallengeButton\nt=1.5 click GoalRow\nt=2.2 click Play\n"
               "t=3 wait ButtonPause\nt=5 click ButtonPause\nt=5.5 click "
            << road.button << "\nt=9 quit\n";
        const std::string command =
            std::string(OSTREBAY_EXECUTABLE) + data + " --scene ModeSelect4 --frames 0 --ui-script '" +
            (dir / "menu.txt").string() + "' >'" + (dir / "log.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream log(dir / "log.txt");
        const std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << all;
        const std::size_t game = all.find("scene 'GameChallenge' loaded");
        ASSERT_NE(game, std::string::npos) << all;
        const std::size_t back = all.find("scene 'ModeSelect4' loaded", game);
        ASSERT_NE(back, std::string::npos) << all;
        EXPECT_EQ(all.find("mode select: sub-screen 'Challenge'", back) != std::string::npos, road.onMap)
            << all;
    }
    ::unsetenv("OSTREBAY_REMOTE_CONFIG");
}

// Paper Kites' director: 24 s in it heals the player, zooms and focuses the stage and asks for a
// word; the word's tiles are found by their letters and pressed, and the win pays the stage's
// bonus. The same song left unanswered loses the bonus to the time-out.
TEST_F(UiScriptRunTest, AStagesClipEventsChangeTheGameAndItsWordPuzzleIsSolvedByPressingTheTiles) {
    std::ofstream(dir / "puzzle.txt") << "quit-on-result\n"
                                         "t=0.3 click FreePlayButton\n"
                                         "t=0.8 type SearchField kites\n"
                                         "t=1.2 click PlayButton\n"
                                         "t=1.3 wait TextTile_K\n"
                                         "t=1.8 click TextTile_K\n"
                                         "t=2.1 click TextTile_I\n"
                                         "t=2.4 click TextTile_T\n"
                                         "t=2.7 click TextTile_E\n";
    std::string log;
    ASSERT_EQ(RunMenuScript("--scene ModeSelect4 --autoplay --data-dir '" + (dir / "a").string() +
                                "' --ui-script '" + (dir / "puzzle.txt").string() + "' --result-json '" +
                                (dir / "solved.json").string() + "'",
                            &log, "info"),
              0)
        << log;
    for (const char* line :
         {"stage event ChangeHeroHealth (3.000000)", "stage event SetMapZoom (0.3:0.6)",
          "stage event FocusStageObject (partner)", "stage event FocusCharacter (1)",
          "text game: 'KITE' in 10 s", "text game: 'KITE' solved", "stage event AddGameScore (200)"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("'KITE' out of time"), std::string::npos);

    std::string other;
    ASSERT_EQ(RunMenuScript("--song paper-kites --autoplay --data-dir '" + (dir / "b").string() +
                                "' --result-json '" + (dir / "unsolved.json").string() + "'",
                            &other),
              0)
        << other;
    const nlohmann::json solved = nlohmann::json::parse(std::ifstream(dir / "solved.json"));
    const nlohmann::json unsolved = nlohmann::json::parse(std::ifstream(dir / "unsolved.json"));
    EXPECT_EQ(solved["result"], "WIN");
    EXPECT_EQ(solved["score"].get<int>(), unsolved["score"].get<int>() + 200);
}
