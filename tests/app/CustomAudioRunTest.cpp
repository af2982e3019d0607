// The player's own audio through the executable, headless: a generated WAV handed over on the
// command line or dropped on the window, analysed, and played as the music of the next free-play
// game; the beat recorder's file.

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sndfile.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A tone burst every half second over a quiet hum: clear onsets and beats at 120 per minute.
void WriteClicks(const fs::path& path, double seconds) {
    constexpr int RATE = 44100;
    std::vector<float> samples(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double inBeat = std::fmod(t, 0.5);
        const double burst = inBeat < 0.06 ? 0.8 * std::sin(2 * M_PI * 880 * t) * (1 - inBeat / 0.06) : 0.0;
        samples[i] = static_cast<float>(burst + 0.05 * std::sin(2 * M_PI * 220 * t));
    }
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class CustomAudioRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "custom-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game headless with `args`; its exit status, the log in `log`.
    int Run(const std::string& args, std::string& log) {
        const fs::path out = dir / "log.txt";
        const std::string command = std::string(OSTREBAY_EXECUTABLE) +
                                    " --headless --log-level debug --data-dir '" + (dir / "data").string() +
                                    "' " + args + " >'" + out.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(out);
        log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string Script(const std::string& text) {
        const fs::path path = dir / "menu.txt";
        std::ofstream(path) << text;
        return " --ui-script '" + path.string() + "'";
    }
    fs::path dir;
};

// Named on the command line: analysed, the picker's NEXT, the ad, and the game plays the file;
// back in the menus, the clip is let go.
TEST_F(CustomAudioRunTest, ANamedFileIsTheMusicOfTheNextFreePlayGame) {
    WriteClicks(dir / "my tune.wav", 8);
    std::string log;
    const int status =
        Run("--autoplay --audio-file '" + (dir / "my tune.wav").string() + "'" +
                Script("t=0.2 wait PickerNextButton\nt=0.3 click PickerNextButton\nt=0.4 wait HomeButton\n"
                       "t=0.5 click HomeButton\nt=0.6 wait-gone HomeButton\nt=1.5 quit\n"),
            log);
    ASSERT_EQ(status, 0) << log;
    const auto onsets = log.find("Onset count ");
    ASSERT_NE(onsets, std::string::npos) << log;
    EXPECT_GE(std::atoi(log.c_str() + onsets + 12), 10) << log; // 16 bursts
    EXPECT_EQ(Count(log, "music: the player's audio my tune for "), 1u) << log;
    EXPECT_NE(log.find("scene 'Game' loaded"), std::string::npos) << log;
    EXPECT_EQ(Count(log, "the player's audio my tune is no longer the music"), 1u) << log;

    // No stage was chosen: a random song's is played (and stored as the choice the game reads).
    const std::string random = " (random, remembered)", prefix = "the player's audio plays on stage ";
    const auto at = log.find(random);
    ASSERT_NE(at, std::string::npos) << log;
    const auto from = log.rfind(prefix, at) + prefix.size();
    EXPECT_EQ(Count(log, "music: the player's audio my tune for " + log.substr(from, at - from) + "\n"), 1u)
        << log;
}

// Dropped on the window: a replay keeps the player's music, the next song has its own again.
TEST_F(CustomAudioRunTest, ADroppedFileIsKeptForTheReplayAndNotForTheNextSong) {
    WriteClicks(dir / "drop.wav", 6);
    std::string log;
    const int status =
        Run("--autoplay --scene ModeSelect4" +
                Script("t=0.3 drop " + (dir / "drop.wav").string() +
                       "\nt=0.4 wait PickerNextButton\nt=0.5 click PickerNextButton\n"
                       "t=0.6 wait ReplayButton\nt=0.7 click ReplayButton\nt=0.8 wait-gone ReplayButton\n"
                       "t=0.9 wait ReplayButton\nt=1.0 click NextButton\nt=1.1 wait-gone NextButton\n"
                       "t=1.2 wait ReplayButton\nt=1.3 quit\n"),
            log);
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(Count(log, "music: the player's audio drop for "), 2u) << log;
    EXPECT_EQ(Count(log, "the player's audio drop is no longer the music"), 1u) << log;
    EXPECT_EQ(Count(log, "scene 'Game' loaded"), 3u) << log;
}

// What the converter refuses or cannot read never starts a game.
TEST_F(CustomAudioRunTest, AFileThatIsNotLocalAudioStartsNoGame) {
    std::ofstream(dir / "notes.wav") << "not audio at all";
    struct Case {
        const char* name;
        std::string file;
        int status;
        const char* logged;
    } const cases[] = {
        {"undecodable", (dir / "notes.wav").string(), 0, "File load error.\n"},
        {"address", "http://127.0.0.1:9/song.mp3", 2, "only local files are accepted"},
        {"missing", (dir / "none.wav").string(), 2, "not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        EXPECT_EQ(Run("--frames 120 --audio-file '" + c.file + "'", log), c.status) << log;
        EXPECT_EQ(Count(log, c.logged), 1u) << log;
        EXPECT_EQ(log.find("scene 'Game' loaded"), std::string::npos) << log;
        // A file taken but unreadable ends the converter's flow with a word to the player.
        EXPECT_EQ(Count(log, "[Toast] This audio file cannot be played"), c.status == 0 ? 1u : 0u) << log;
    }
}

// "TPGSCSA" (2 by default) against the launches so far: below it the game opens at once; from it on
// the ads manager is asked for an interstitial first (which its gap after the rewarded ad that has
// just played keeps from showing), and the game still opens, once.
TEST_F(CustomAudioRunTest, FromTheSecondLaunchOnTheGameIsPrecededByAnInterstitialAsk) {
    WriteClicks(dir / "tune.wav", 4);
    const std::string flow = "--autoplay --scene ModeSelect4" +
                             Script("t=0.3 drop " + (dir / "tune.wav").string() +
                                    "\nt=0.4 wait PickerNextButton\nt=0.5 click PickerNextButton\n"
                                    "t=0.6 wait HomeButton\nt=0.7 quit\n");
    struct Case {
        int launches;
        bool asks;
    } const cases[] = {{1, false}, {2, true}};
    int launched = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launches);
        std::string log;
        for (; launched < c.launches; ++launched) ASSERT_EQ(Run("--scene Home --frames 120", log), 0) << log;
        ASSERT_EQ(Run(flow, log), 0) << log;
        EXPECT_EQ(Count(log, "the player's audio: an interstitial is asked for before the game (" +
                                 std::to_string(c.launches) + " plays)"),
                  c.asks ? 1u : 0u)
            << log;
        EXPECT_EQ(Count(log, "the player's audio: no interstitial before the game (" +
                                 std::to_string(c.launches) + " plays, below 2)"),
                  c.asks ? 0u : 1u)
            << log;
        EXPECT_EQ(Count(log, "the player's audio: the interstitial does not show"), c.asks ? 1u : 0u) << log;
        EXPECT_EQ(Count(log, "scene 'Game' loaded"), 1u) << log;
    }
}

std::vector<float> SavedBeats(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // Strict: bytes left over from an earlier, longer recording fail the decode.
    const nlohmann::json data = nlohmann::json::from_cbor(bytes, true, false);
    if (data.is_discarded()) return {};
    return data.get<std::vector<float>>();
}

// The recorder saves the beats it heard in order; a shorter recording replaces the longer one.
TEST_F(CustomAudioRunTest, TheBeatRecorderSavesTheBeatsOfEachRecordingWhole) {
    std::string log;
    auto record = [&](double seconds) {
        const std::string finish = std::to_string(0.5 + seconds), quit = std::to_string(1 + seconds);
        EXPECT_EQ(Run("--scene GenerateData" + Script("t=0.5 click StartRecording\nt=" + finish +
                                                      " click FinishRecording\nt=" + quit + " quit\n"),
                      log),
                  0)
            << log;
        const auto id = log.find("StartGenerateData :: songID :: ");
        EXPECT_NE(id, std::string::npos) << log;
        const std::string songId = log.substr(id + 31, log.find(' ', id + 31) - id - 31);
        return SavedBeats(dir / "data" / (songId + ".dat"));
    };
    const std::vector<float> longer = record(12);
    ASSERT_GE(longer.size(), 12u) << log; // two a second once the detector has locked on
    EXPECT_TRUE(std::is_sorted(longer.begin(), longer.end()));
    EXPECT_LE(longer.back(), 12.1f);
    const std::vector<float> shorter = record(4);
    EXPECT_LT(shorter.size(), longer.size()) << log;
    EXPECT_TRUE(std::is_sorted(shorter.begin(), shorter.end()));
}

// The columns of a screenshot's lower half (above the banner) that hold the green of the
// recorder's spectrum lines.
int SpectrumColumns(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return -1;
    int columns = 0;
    for (int x = 0; x < s->w; ++x) {
        for (int y = s->h * 45 / 100; y < s->h * 88 / 100; ++y) {
            const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            if (px[1] > 220 && px[0] < 130 && px[2] < 150) {
                ++columns;
                break;
            }
        }
    }
    SDL_FreeSurface(s);
    return columns;
}

// In developer mode the recorder draws the detector's spectrum while the song plays through it;
// nothing before a recording starts, and nothing for a player.
TEST_F(CustomAudioRunTest, TheRecorderDrawsTheDetectorsSpectrumInDeveloperModeOnly) {
    struct Case {
        const char* name;
        const char* flags;
        const char* script;
        bool drawn;
    } const cases[] = {
        {"recording", "--dev", "t=0.5 click StartRecording\nt=4 quit\n", true},
        {"not started", "--dev", "t=4 quit\n", false},
        {"no developer mode", "", "t=0.5 click StartRecording\nt=4 quit\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        const fs::path shot = dir / "recorder.png";
        ASSERT_EQ(
            Run("--scene GenerateData --screenshot '" + shot.string() + "' " + c.flags + Script(c.script),
                log),
            0)
            << log;
        const int columns = SpectrumColumns(shot);
        ASSERT_GE(columns, 0) << log;
        if (c.drawn)
            EXPECT_GE(columns, 8) << log; // the song's low bins stand tall, the rest as a base line
        else
            EXPECT_EQ(columns, 0) << log;
    }
}

} // namespace
