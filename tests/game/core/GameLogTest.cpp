/*
 * Calls GameLog::Log and LogError with strings, numbers, null and a type without text form, and
 * checks that nothing reaches stdout, stderr or a registered analytics sink.
 */
#include "game/core/GameLog.h"

#include "engine/services/Analytics.h"
#include "engine/services/MemoryAnalyticsSink.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
using game::GameLog;

// Has no stream output operator, so a Log that tried to stream its argument would not compile
// here.
struct Unprintable {
    int x = 0;
};

TEST(GameLogTest, LogAndLogErrorHaveNoObservableEffect) {
    auto sink = std::make_shared<engine::services::MemoryAnalyticsSink>();
    engine::services::Analytics::AddSink(sink);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();

    GameLog::Log("Load file name song-hard");
    GameLog::Log(std::string("Time loaded scene game : ") + "1.25");
    GameLog::Log(42);
    GameLog::Log(nullptr);
    GameLog::Log(Unprintable{});
    GameLog::LogError("Could not get banner");
    GameLog::LogError(std::string(100000, 'x'));
    GameLog::LogError(3.5f);

    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(sink->Events().empty());
    engine::services::Analytics::ClearSinks();
}

} // namespace
