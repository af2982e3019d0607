// The login bonus over real starts of the executable whose clock the command line sets: a day
// counts once, however often the clock goes back and forth between days already counted.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// One start on the home screen at `today`; the day count it logged, -1 when none.
int LoginDaysOfAStart(const fs::path& data, const std::string& today) {
    const std::string command = std::string(OSTREBAY_EXECUTABLE) +
                                " --headless --log-level info --frames 60 --data-dir '" + data.string() +
                                "' --today " + today + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    const std::string said = "login bonus daily: ";
    const auto at = out.find(said);
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + said.size());
}
} // namespace

TEST(LoginDayTest, TheClockSetBackAndForwardAgainCountsNoDayTwice) {
    std::string pattern = (fs::temp_directory_path() / "login-day-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    struct Start {
        const char* today;
        int days;
    };
    // Forward, back, forward onto a day already counted, then a new day.
    const Start starts[] = {
        {"2027-01-04", 1}, {"2027-01-05", 2}, {"2027-01-04", 2}, {"2027-01-05", 2}, {"2027-01-06", 3},
    };
    for (const Start& start : starts)
        EXPECT_EQ(LoginDaysOfAStart(dir / "data", start.today), start.days) << start.today;
    fs::remove_all(dir);
}
