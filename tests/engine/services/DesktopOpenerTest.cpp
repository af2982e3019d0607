/*
 * Exercises DesktopOpener::Open with a replaced launcher for the address rules and the headless
 * case, then with a real process start for argument passing. The launcher, the record of opened
 * addresses and the engine are process-wide, so the fixture resets them. Each test chooses a
 * window or headless run before opening, because that decides whether anything is launched.
 */
#include "engine/services/DesktopOpener.h"

#include "engine/core/Engine.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace {
namespace fs = std::filesystem;
using engine::services::DesktopOpener;

class DesktopOpenerTest : public ::testing::Test {
protected:
    void SetUp() override { DesktopOpener::ClearOpened(); }
    void TearDown() override {
        // Drops the test's lambda, which captures locals by reference and would dangle after the
        // test body. The real-start test also depends on no launcher being left behind.
        DesktopOpener::SetLauncher({});
        DesktopOpener::ClearOpened();
        engine::Engine::Instance().Shutdown();
    }
    // A window run (real clock, no window opened): addresses are really handed over.
    static void WindowRun() {
        engine::Engine::Instance().Shutdown();
        engine::EngineConfig config;
        config.headless = false;
        engine::Engine::Instance().Init(config);
    }
    static void HeadlessRun() {
        engine::Engine::Instance().Shutdown();
        // Relies on a default EngineConfig being headless.
        engine::Engine::Instance().Init(engine::EngineConfig{});
    }
};

TEST_F(DesktopOpenerTest, OnlyPlainWebAddressesAreHandedOver) {
    WindowRun();
    std::vector<std::vector<std::string>> launched;
    DesktopOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://store.example/apps/details?id=com.x", true},
        {"HTTP://Example.org", true},
        {"https://example.org/a;b$(c)`d`&e|f", true}, // shell characters are just characters here
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},
        {"xdg-open", false},
        {"--help https://example.org", false},
        {"https://", false},
        {"https:///no-host", false},
        {"https://example.org/a b", false},
        {"https://example.org/a\nb", false},
        {"https://example.org/\x7f", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared per case so that one entry means this case launched it; Opened() is left to
        // accumulate until the final count.
        launched.clear();
        EXPECT_EQ(DesktopOpener::Open(c.url), c.opens);
        if (c.opens) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
            EXPECT_EQ(DesktopOpener::Opened().back(), c.url);
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
    // Three of the fourteen addresses are accepted, so a refused one is not recorded either.
    EXPECT_EQ(DesktopOpener::Opened().size(), 3u);
}

TEST_F(DesktopOpenerTest, AHeadlessRunRecordsButStartsNothing) {
    HeadlessRun();
    int launches = 0;
    // This launcher would report success and count itself, so a count of 0 proves that Open
    // returned true without calling it.
    DesktopOpener::SetLauncher([&](const std::vector<std::string>&) { return ++launches > 0; });
    EXPECT_TRUE(DesktopOpener::Open("https://example.org/page"));
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(DesktopOpener::Opened(), (std::vector<std::string>{"https://example.org/page"}));
}

// The real start: a stand-in opener first on PATH writes the arguments it was given to a file.
TEST_F(DesktopOpenerTest, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("opener-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "args.txt";
    {
        std::ofstream script(dir / DesktopOpener::OPENER_PROGRAM);
        // The arguments go to a .part file that is then renamed, so args.txt is complete as soon
        // as it exists; the wait below polls for just that.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" << out.string()
               << ".part\" && mv \"" << out.string() << ".part\" \"" << out.string() << "\"\n";
    }
    fs::permissions(dir / DesktopOpener::OPENER_PROGRAM, fs::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);

    WindowRun();
    // A shell would split this at the semicolon and create the file "pwned". ${IFS} takes the
    // place of a space, which Open would refuse.
    const std::string url = "https://example.org/x;touch${IFS}" + (dir / "pwned").string();
    EXPECT_TRUE(DesktopOpener::Open(url));
    // The opener runs as a separate process, so its output is awaited for up to 500 x 10 ms, about
    // 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", savedPath.c_str(), 1);

    std::ifstream in(out);
    std::stringstream args;
    args << in.rdbuf();
    // One pair of brackets means one argument; a split address would give several lines.
    EXPECT_EQ(args.str(), "[" + url + "]\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    fs::remove_all(dir);
}

} // namespace
