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
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            const std::string out = (dir / "server.log").string();
            freopen(out.c_str(), "w", stdout);
            const std::string portFile = (dir / "port").string();
            execl(OSTREBAY_CONTENTSERVER, OSTREBAY_CONTENTSERVER, "--content", OSTREBAY_DEMO_CONTENT,
                  "--port", "0", "--port-file", portFile.c_str(), static_cast<char*>(nullptr));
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
    std::string ServerLog() const { return ReadAll(dir / "server.log"); }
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

} // namespace

#endif
