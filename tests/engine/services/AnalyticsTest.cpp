/*
 * Checks how events travel from the static Analytics functions to the registered sinks. The sink
 * list is shared by the whole process, so the fixture empties it after each test.
 * MemoryAnalyticsSink keeps what it receives, which lets the tests compare content and order.
 */
#include "engine/services/Analytics.h"

#include "engine/services/MemoryAnalyticsSink.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
using namespace engine::services;

class AnalyticsTest : public ::testing::Test {
protected:
    void TearDown() override { Analytics::ClearSinks(); }
};

TEST_F(AnalyticsTest, EverySinkGetsEveryEventInOrder) {
    auto first = std::make_shared<MemoryAnalyticsSink>();
    auto second = std::make_shared<MemoryAnalyticsSink>();
    Analytics::AddSink(first);
    // A null sink between two real ones must be harmless: both neighbours still receive all three
    // events.
    Analytics::AddSink(nullptr);
    Analytics::AddSink(second);

    const std::vector<AnalyticsEvent> sent = {
        AnalyticsEvent::Design("Coin:GetMore:WatchAds"),
        AnalyticsEvent::Design("Ads:ShowAds:NotMain", 1.0f),
        AnalyticsEvent::Progression(ProgressionStatus::Complete, "FreePlay_song_index_3", 1200),
    };
    for (const auto& e : sent) Analytics::Send(e);
    EXPECT_EQ(first->Events(), sent);
    EXPECT_EQ(second->Events(), sent);

    Analytics::ClearSinks();
    Analytics::Send(AnalyticsEvent::Design("after clear"));
    // The test's own shared_ptr keeps the sink readable after ClearSinks; its count stays at 3.
    EXPECT_EQ(first->Events().size(), sent.size());
}

// A sink that changes the sink list while it handles an event must not disturb that delivery.
class ClearingSink : public AnalyticsSink {
public:
    void Send(const AnalyticsEvent&) override { Analytics::ClearSinks(); }
};

TEST_F(AnalyticsTest, SinkMayClearSinksWhileHandlingAnEvent) {
    auto later = std::make_shared<MemoryAnalyticsSink>();
    Analytics::AddSink(std::make_shared<ClearingSink>());
    Analytics::AddSink(later);
    Analytics::Send(AnalyticsEvent::Design("a"));
    Analytics::Send(AnalyticsEvent::Design("b"));
    // "a" still arrives although the sink before it emptied the list during delivery; "b" then
    // finds no sinks.
    ASSERT_EQ(later->Events().size(), 1u);
    EXPECT_EQ(later->Events()[0].name, "a");
}

} // namespace
