// The whole online road: the game, headless, against the content server with an empty data
// folder, learns of a song that is not packaged from the cloud catalogue, downloads its bundle,
// plays it in automatic play to the result, and on a second run plays it from the cache without
// fetching or unpacking anything. The log of both runs must hold no token or e-mail address.
#ifdef OSTREBAY_CONTENTSERVER

#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

constexpr const char* SHARED_TOKEN = "4f9c2a71-0d3e-4b8a-9c55-e1f2a3b4c5d6";
constexpr const char* SUPPORTER_TOKEN = "8a7b6c5d-4e3f-4a1b-8c9d-0e1f2a3b4c5d";
constexpr const char* BANNER_SECRET = "c0ffee11d00d4badbeef5eed0ddba115";

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

class OnlineRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "online-road-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "data");
        server = fork();
        ASSERT_GE(server, 0);
        if (server == 0) {
            setenv("OSTREBAY_BACKEND_TOKEN", SHARED_TOKEN, 1);
            setenv("OSTREBAY_SUPPORTER_TOKEN", SUPPORTER_TOKEN, 1);
            setenv("OSTREBAY_BANNER_SECRET", BANNER_SECRET, 1);
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            const std::string out = (dir / "server.log").string();
            freopen(out.c_str(), "w", stdout);
            const std::string portFile = (dir / "port").string();
            const std::string kbps = std::to_string(throttleKbps);
            execl(OSTREBAY_CONTENTSERVER, OSTREBAY_CONTENTSERVER, "--content", OSTREBAY_DEMO_CONTENT,
                  "--port", "0", "--port-file", portFile.c_str(), "--throttle-kbps", kbps.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200 && port.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream in(dir / "port");
            std::getline(in, port);
        }
        ASSERT_FALSE(port.empty()) << "the content server did not start";
    }
    void TearDown() override {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        fs::remove_all(dir);
    }
    // One headless run; its whole log is kept.
    int RunGame(const std::string& name) {
        const std::string base = "http://127.0.0.1:" + port;
        const fs::path log = dir / (name + ".log");
        std::string command = "OSTREBAY_REMOTE_CONFIG=" + base +
                              "/config.json OSTREBAY_BACKEND_HOST=" + base +
                              " OSTREBAY_BACKEND_TOKEN=" + SHARED_TOKEN +
                              " OSTREBAY_SUPPORTER_TOKEN=" + SUPPORTER_TOKEN + " " + OSTREBAY_EXECUTABLE +
                              " --headless --log-level debug --song river-lights --autoplay --data-dir '" +
                              (dir / "data").string() + "' --result-json '" +
                              (dir / (name + ".json")).string() + "' > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    // One headless run of the home screen for a few seconds, with the banner-data service's
    // settings pointing at the content server.
    int RunHome(const std::string& name, const std::string& config) {
        const std::string base = "http://127.0.0.1:" + port;
        const fs::path configFile = dir / (name + "-config.json");
        std::ofstream(configFile) << config;
        const std::string command =
            "OSTREBAY_REMOTE_CONFIG='" + configFile.string() + "' OSTREBAY_BACKEND_HOST=" + base +
            " OSTREBAY_BACKEND_TOKEN=" + SHARED_TOKEN + " OSTREBAY_BANNER_API_KEY=demoappkey01" +
            " OSTREBAY_BANNER_CREDENTIAL=dv OSTREBAY_BANNER_SECRET=" + BANNER_SECRET +
            " OSTREBAY_BANNER_DOMAIN=" + base + " " + OSTREBAY_EXECUTABLE +
            " --headless --log-level debug --scene Home --frames 900 --data-dir '" + (dir / "data").string() +
            "' > '" + (dir / (name + ".log")).string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    // One headless menu-script run from mode select, against the content server (or, once it is
    // stopped, against nothing), its reachability check at `checkUrl`.
    int RunMenu(const std::string& name, const std::string& script, const std::string& checkUrl) {
        const std::string base = "http://127.0.0.1:" + port;
        std::ofstream(dir / (name + ".txt")) << script;
        const std::string command =
            "OSTREBAY_REMOTE_CONFIG=" + base + "/config.json OSTREBAY_NETWORK_CHECK_URL=" + checkUrl + " " +
            OSTREBAY_EXECUTABLE +
            " --headless --log-level debug --scene ModeSelect4 --autoplay --data-dir '" +
            (dir / "data").string() + "' --ui-script '" + (dir / (name + ".txt")).string() +
            "' --result-json '" + (dir / (name + ".json")).string() + "' > '" +
            (dir / (name + ".log")).string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    void StopServer() {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = -1;
    }
    std::string ServerLog() const { return ReadAll(dir / "server.log"); }
    int throttleKbps = 0; ///< pace of the server's files (0: full speed)
    fs::path dir;
    pid_t server = -1;
    std::string port;
};

// name@domain.tld anywhere in the text (std::regex trips a false warning of this compiler).
bool HoldsEmailAddress(const std::string& text) {
    auto local = [](unsigned char c) { return std::isalnum(c) || std::strchr("._%+-", c); };
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        if (at == 0 || !local(static_cast<unsigned char>(text[at - 1]))) continue;
        std::size_t end = at + 1;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-' || text[end] == '.'))
            ++end;
        const std::string domain = text.substr(at + 1, end - at - 1);
        const std::size_t dot = domain.find('.');
        if (dot != std::string::npos && dot > 0 && dot + 1 < domain.size()) return true;
    }
    return false;
}

TEST_F(OnlineRoadTest, ASongThatIsNotPackagedIsDownloadedPlayedAndThenPlayedFromTheCache) {
    ASSERT_EQ(RunGame("first"), 0) << ReadAll(dir / "first.log");
    auto result = nlohmann::json::parse(ReadAll(dir / "first.json"), nullptr, false);
    ASSERT_TRUE(result.is_object()) << ReadAll(dir / "first.log");
    EXPECT_EQ(result["songId"], "river-lights");
    EXPECT_GT(result["perfect"].get<int>(), 0);
    EXPECT_EQ(result["miss"], 0);
    const std::string firstLog = ReadAll(dir / "first.log");
    EXPECT_NE(firstLog.find("loading text: Downloading map River Lights..."), std::string::npos);
    // The game scene let go of the bundle the song start opened, and mounted its kept copy again.
    EXPECT_NE(firstLog.find("bundles/river-lights: its unpacked copy is used as it is"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "data" / "bundles" / "river-lights"));
    std::string served = ServerLog();
    EXPECT_EQ(Count(served, "GET /files/bundles/river-lights.zip 200"), 1) << served;
    EXPECT_EQ(Count(served, "GET /catalogue/SongData.bundle 200"), 1) << served;

    // What a run leaves unpacked: the song's kept copy stays for the next run; a copy cut short
    // (no stamp) and the copy of a file that is gone do not.
    const fs::path kept = dir / "data" / ".mounted" / "kept";
    fs::create_directories(kept / "half" / "maps");
    fs::create_directories(kept / "orphan" / "maps");
    std::ofstream(kept / "orphan.stamp") << "0123456789abcdef\n"
                                         << (dir / "data" / "bundles" / "gone").string();
    ASSERT_EQ(RunGame("second"), 0) << ReadAll(dir / "second.log");
    const std::string secondLog = ReadAll(dir / "second.log");
    EXPECT_NE(secondLog.find("bundles/river-lights: its unpacked copy is used as it is"), std::string::npos);
    EXPECT_EQ(secondLog.find("bundles/river-lights: unpacked"), std::string::npos);
    EXPECT_FALSE(fs::exists(kept / "half"));
    EXPECT_FALSE(fs::exists(kept / "orphan"));
    EXPECT_FALSE(fs::exists(kept / "orphan.stamp"));
    result = nlohmann::json::parse(ReadAll(dir / "second.json"), nullptr, false);
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result["songId"], "river-lights");
    served = ServerLog();
    EXPECT_EQ(Count(served, "GET /files/"), 1) << served;
    // The song catalogue and the character collections, each fetched once in both runs.
    EXPECT_EQ(Count(served, "GET /catalogue/SongData.bundle"), 1) << served;
    EXPECT_EQ(Count(served, "GET /catalogue/ResourceManager.bundle"), 1) << served;
    EXPECT_EQ(Count(served, "GET /catalogue/"), 2) << served;

    for (const char* run : {"first.log", "second.log"}) {
        const std::string log = ReadAll(dir / run);
        EXPECT_EQ(log.find(SHARED_TOKEN), std::string::npos) << run;
        EXPECT_EQ(log.find(SUPPORTER_TOKEN), std::string::npos) << run;
        EXPECT_EQ(log.find("cloudToken:"), std::string::npos) << run;
        EXPECT_FALSE(HoldsEmailAddress(log)) << run;
    }
    EXPECT_EQ(served.find(SHARED_TOKEN), std::string::npos);
}

// A headless run waits for a slow download as long as it takes: its frames pass in microseconds
// while the bytes come in, and a guard counting frames ended the run before the song could play.
class SlowOnlineRoadTest : public OnlineRoadTest {
protected:
    void SetUp() override {
        throttleKbps = SLOW_KBPS;
        OnlineRoadTest::SetUp();
    }
    static constexpr int SLOW_KBPS = 32;
};

TEST_F(SlowOnlineRoadTest, ASlowDownloadIsWaitedForAndTheSongPlays) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RunGame("slow"), 0) << ReadAll(dir / "slow.log");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto result = nlohmann::json::parse(ReadAll(dir / "slow.json"), nullptr, false);
    ASSERT_TRUE(result.is_object()) << ReadAll(dir / "slow.log");
    EXPECT_EQ(result["songId"], "river-lights");
    // The bundle alone took this long: the wait was real, not a fast server's.
    const auto bundle =
        fs::file_size(fs::path(OSTREBAY_DEMO_CONTENT) / "files" / "bundles" / "river-lights.zip");
    EXPECT_GT(seconds, static_cast<double>(bundle) / (SLOW_KBPS * 1024.0));
}

// Free play's download button: without the network (the check finds nothing) it asks nothing of
// the server; with it, the song is queued, downloaded and played; with the server gone, the song
// plays from the cache and its card offers no download.
TEST_F(OnlineRoadTest, ASongDownloadedFromItsCardPlaysAndPlaysAgainFromTheCacheOffline) {
    const std::string base = "http://127.0.0.1:" + port;
    // As home does, the script waits for the cloud catalogue before it opens the list.
    const std::string download = "t=0.5 wait-catalogue\n"
                                 "t=0.6 click FreePlayButton\n"
                                 "t=1.0 type SearchField river\n"
                                 "t=1.2 click DownloadButton\n";
    ASSERT_EQ(RunMenu("unreachable", download + "t=6.0 quit\n", "http://127.0.0.1:9/ping"), 0);
    const std::string unreachable = ReadAll(dir / "unreachable.log");
    EXPECT_NE(unreachable.find("[Toast] No ads or network is not available, please try again later"),
              std::string::npos)
        << unreachable;
    EXPECT_EQ(Count(ServerLog(), "GET /files/bundles/river-lights.zip"), 0) << ServerLog();
    EXPECT_FALSE(fs::exists(dir / "data" / "bundles" / "river-lights"));

    ASSERT_EQ(
        RunMenu("online",
                "quit-on-result\n" + download + "t=1.5 wait-gone DownloadButton\nt=1.6 click PlayButton\n",
                base + "/ping"),
        0)
        << ReadAll(dir / "online.log");
    const std::string online = ReadAll(dir / "online.log");
    EXPECT_NE(online.find("START DOWNLOAD :: River Lights"), std::string::npos) << online;
    EXPECT_NE(online.find("[Toast] Downloaded successfully"), std::string::npos) << online;
    auto result = nlohmann::json::parse(ReadAll(dir / "online.json"), nullptr, false);
    ASSERT_TRUE(result.is_object()) << online;
    EXPECT_EQ(result["songId"], "river-lights");
    EXPECT_TRUE(fs::exists(dir / "data" / "bundles" / "river-lights"));
    std::string served = ServerLog();
    EXPECT_EQ(Count(served, "GET /files/bundles/river-lights.zip 200"), 1) << served;
    EXPECT_GE(Count(served, "GET /ping 200"), 1) << served;

    StopServer();
    ASSERT_EQ(RunMenu("offline", "quit-on-result\n" + download + "t=1.5 click PlayButton\n", base + "/ping"),
              0)
        << ReadAll(dir / "offline.log");
    const std::string offline = ReadAll(dir / "offline.log");
    EXPECT_NE(offline.find("ui script: no active object 'DownloadButton'"), std::string::npos) << offline;
    EXPECT_NE(offline.find("LOAD FILE FROM CACHE"), std::string::npos) << offline;
    result = nlohmann::json::parse(ReadAll(dir / "offline.json"), nullptr, false);
    ASSERT_TRUE(result.is_object()) << offline;
    EXPECT_EQ(result["songId"], "river-lights");
}

// Home's full-screen promotion is filled from the banner-data service on the first request of the
// run: the sender exists from start-up, so that request is already answered.
TEST_F(OnlineRoadTest, TheHomePromotionComesFromTheBannerDataService) {
    ASSERT_EQ(RunHome("home", R"({"ISCLLAPI": 1, "UNAB": 1})"), 0) << ReadAll(dir / "home.log");
    const std::string log = ReadAll(dir / "home.log");
    const std::string served = ServerLog();
    EXPECT_EQ(Count(served, "POST /callback/... 200"), 1) << served;
    EXPECT_NE(log.find("cross-promotion banner: slot home-fullscreen shows http://127.0.0.1:" + port +
                       "/files/promo.html"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find(BANNER_SECRET), std::string::npos);
    EXPECT_EQ(served.find(BANNER_SECRET), std::string::npos);
}

} // namespace

#endif
