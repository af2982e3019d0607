// The tile-hop mode played by the executable, headless, from mode select: Tile hop, the list's
// first Play, the song to its result. In automatic play the ball steers itself onto every platform's
// centre; with a scripted drag held far to the left the ball keeps to the left lane, where it lands
// off-centre (COOL) and falls past every other platform.

#include <SDL_image.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {
namespace fs = std::filesystem;

class TilesHopRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tile-hop-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The mode opens with story progress; the unlock week -1 opens it from the start. A first
        // short run stores the configuration that the menu run's mode select reads at once.
        std::ofstream(dir / "remote.json") << R"({"IGTSGIFT": 0, "THMUW": -1})";
        std::ofstream(dir / "menu.txt") << "quit-on-result\n"
                                           "t=0.3 click TilesHopButton\n"
                                           "t=1.5 click PlayButton\n";
        ASSERT_EQ(Run("--scene Home --frames 120"), 0) << errors;
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& args, const std::string& level = "warn", const std::string& env = "") {
        const std::string command = env + " OSTREBAY_REMOTE_CONFIG='" + (dir / "remote.json").string() +
                                    "' " + OSTREBAY_EXECUTABLE + " --headless --log-level " + level +
                                    " --data-dir '" + (dir / "data").string() + "' " + args +
                                    " 2>&1 >/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) errors += buffer.data();
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    nlohmann::json PlayFromTheMenus(const std::string& extra) {
        const int status = Run("--scene ModeSelect4 --ui-script '" + (dir / "menu.txt").string() +
                               "' --result-json '" + (dir / "result.json").string() + "' " + extra);
        EXPECT_EQ(status, 0) << errors;
        std::ifstream in(dir / "result.json");
        if (!in) return {};
        return nlohmann::json::parse(in);
    }

    fs::path dir;
    std::string errors;
};

TEST_F(TilesHopRunTest, AutomaticPlayLandsOnTheCentreOfEveryPlatform) {
    const nlohmann::json result = PlayFromTheMenus("--autoplay");
    ASSERT_FALSE(result.is_null()) << errors;
    EXPECT_EQ(result["result"], "WIN");
    EXPECT_EQ(result["songId"], "paper-kites");
    EXPECT_GT(result["perfect"].get<int>(), 50);
    EXPECT_EQ(result["good"], 0);
    EXPECT_EQ(result["cool"], 0);
    EXPECT_EQ(result["bad"], 0);
    EXPECT_EQ(result["miss"], 0);
}

// Each third of the song lights a star on the mode's HUD; the stars are kept on the song's record,
// and the song list's stars panel shows them beside the songs not played yet. The track's
// collectible stars are taken by the ball.
TEST_F(TilesHopRunTest, TheStarsOfASongPlayedThroughShowOnTheSongList) {
    ASSERT_EQ(Run("--scene ModeSelect4 --autoplay --ui-script '" + (dir / "menu.txt").string() + "'", "info"),
              0)
        << errors;
    for (const char* star : {"tile hop: star 1 lit at 33%", "tile hop: star 2 lit at 67%",
                             "tile hop: star 3 lit at 100% of the song, kept on the song's record"})
        EXPECT_NE(errors.find(star), std::string::npos) << star << "\n" << errors;
    // The ball on its way takes the collectible stars it rolls through.
    EXPECT_NE(errors.find("tile hop: a star taken (1 so far)"), std::string::npos) << errors;
    errors.clear();
    std::ofstream(dir / "stars.txt")
        << "t=0.3 click TilesHopButton\nt=1.5 click TilesHopStarsButton\nt=2 quit\n";
    ASSERT_EQ(
        Run("--scene ModeSelect4 --frames 0 --ui-script '" + (dir / "stars.txt").string() + "'", "info"), 0)
        << errors;
    for (const char* line : {"tile-hop songs: 'Lantern Walk' 0 stars",
                             "tile-hop songs: 'Paper Kites' 3 stars", "tile-hop songs: 'Tutorial' 0 stars"})
        EXPECT_NE(errors.find(line), std::string::npos) << line << "\n" << errors;
}

// The pixels of a screenshot in the spectrum bars' cyan.
int BarPixels(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return -1;
    int count = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            count += px[0] >= 60 && px[0] <= 120 && px[1] > 220 && px[2] > 235;
        }
    SDL_FreeSurface(s);
    return count;
}

// The bars at the end of the track stand as tall as the mix is loud: up with the song as it is
// heard (recorded here, as a device would play it), flat before it starts, and flat in a run that
// nobody hears (nothing is mixed, so the analyser hears silence).
TEST_F(TilesHopRunTest, TheSpectrumBarsRiseWithTheSongHeardAndRestInSilence) {
    struct Case {
        const char* name;
        double quitAt;
        bool heard;
        bool standing;
    } const cases[] = {
        {"mid-song", 14, true, true},
        {"still loading", 2.5, true, false},
        {"unheard", 14, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / "bars.txt")
            << "t=0.3 click TilesHopButton\nt=1.5 click PlayButton\nt=" << c.quitAt << " quit\n";
        const fs::path shot = dir / "bars.png";
        std::string args = "--scene ModeSelect4 --autoplay --ui-script '" + (dir / "bars.txt").string() +
                           "' --screenshot '" + shot.string() + "'";
        if (c.heard) args += " --audio-out '" + (dir / "heard.wav").string() + "'";
        // An unheard run has nothing to analyse: it never opens the analysis library, so a broken
        // one found first on the library path goes unnoticed.
        fs::create_directories(dir / "libs");
        std::ofstream(dir / "libs" / "libaubio.so.5") << "not a library";
        errors.clear();
        ASSERT_EQ(Run(args, "warn", c.heard ? "" : "LD_LIBRARY_PATH='" + (dir / "libs").string() + "'"), 0)
            << errors;
        if (!c.heard) {
            EXPECT_EQ(errors.find("audio analysis"), std::string::npos) << errors;
        }
        const int pixels = BarPixels(shot);
        ASSERT_GE(pixels, 0) << errors;
        if (c.standing)
            EXPECT_GT(pixels, 2000) << errors;
        else
            EXPECT_LT(pixels, 200) << errors; // a sound of the count-in may lift a bar a little
    }
}

TEST_F(TilesHopRunTest, ADragHeldToTheLeftLandsOnTheLeftLaneAndFallsElsewhere) {
    // A finger down in the lower screen and drawn far left: the offset eases to its limit and stays.
    // The falls may end the song: the game-over screen waits for Space, pressed each second.
    {
        std::ofstream drag(dir / "drag.txt");
        drag << "t=0.5 down 0 540 700\n"
                "t=0.6 move 0 100 700\n"
                "t=0.7 move 0 90 700\n";
        for (int t = 2; t < 300; ++t)
            drag << "t=" << t << ".0 key Space down\nt=" << t << ".1 key Space up\n";
        drag << "t=300 up 0\n";
    }
    const nlohmann::json result = PlayFromTheMenus("--touches '" + (dir / "drag.txt").string() + "'");
    ASSERT_FALSE(result.is_null()) << errors;
    EXPECT_EQ(result["perfect"], 0);
    EXPECT_GT(result["cool"].get<int>(), 0) << "the left lane is a unit off the ball's limit";
    EXPECT_GT(result["miss"].get<int>(), result["cool"].get<int>()) << "most platforms are elsewhere";
    EXPECT_LT(result["accuracy"].get<double>(), 50.0);
}

TEST_F(TilesHopRunTest, APauseTakesTheSongBackToThePlatformTheBallLeftAndPlayGoesOnFromThere) {
    // P pauses (the pause screen's key) and P again resumes, in the middle of the song.
    std::ofstream(dir / "pause.txt")
        << "t=12 key P down\nt=12.1 key P up\nt=14 key P down\nt=14.1 key P up\n";
    std::ofstream(dir / "menu-log.txt")
        << "quit-on-result\nt=0.3 click TilesHopButton\nt=1.5 click PlayButton\n";
    const int status = Run("--scene ModeSelect4 --autoplay --ui-script '" + (dir / "menu-log.txt").string() +
                               "' --touches '" + (dir / "pause.txt").string() + "'",
                           "info");
    ASSERT_EQ(status, 0) << errors;
    std::istringstream in(errors);
    std::string line;
    float backAt = -1, setOffAfter = -1;
    while (std::getline(in, line)) {
        const std::string back = "the ball is back on its platform, the song at ";
        if (const auto at = line.find(back); at != std::string::npos)
            backAt = std::stof(line.substr(at + back.size()));
        const std::string off = "sets off at ";
        if (line.find(off) != std::string::npos && backAt >= 0)
            setOffAfter = std::stof(line.substr(line.find("the song at ") + 12));
    }
    ASSERT_GT(backAt, 1.0f) << "the pause puts the ball back";
    EXPECT_GE(setOffAfter, backAt) << "the resumed song goes on from the platform's time, not from the start";
    EXPECT_LT(setOffAfter, backAt + 1.0f);
}

} // namespace
