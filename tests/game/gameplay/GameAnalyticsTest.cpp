// What a played song reports to analytics, read from the sink as the reports would show it.

#include "GameSceneFixture.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/songs/LevelController.h"

#include <gtest/gtest.h>
#include <memory>

namespace game::test {
namespace {
using engine::services::AnalyticsEvent;
using engine::services::ProgressionStatus;

// Attaches an in-memory sink to the static analytics service, plays a song through the scene
// fixture and compares what the sink stored with the expected events in order. The sink is added
// after the base set-up and removed before the base tear-down, so it lives inside the scene
// fixture's lifetime.
class GameAnalyticsTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::services::Analytics::AddSink(sink);
    }
    void TearDown() override {
        // The service is static, so a sink left registered would outlast this test and could
        // collect the next one's events.
        engine::services::Analytics::ClearSinks();
        GameSceneTest::TearDown();
    }
    // Filtering by kind keeps other analytics events out of the exact comparisons and counts in
    // the test.
    std::vector<AnalyticsEvent> Progressions() const {
        std::vector<AnalyticsEvent> found;
        for (const AnalyticsEvent& e : sink->Events())
            if (e.kind == engine::services::AnalyticsEventKind::Progression) found.push_back(e);
        return found;
    }
    std::shared_ptr<engine::services::MemoryAnalyticsSink> sink =
        std::make_shared<engine::services::MemoryAnalyticsSink>();
};

TEST_F(GameAnalyticsTest, ASongReportsItsStartAndALossItsFailUnderTheModesSongIndex) {
    FixtureSong song;
    song.notes = {{1000, 0}, {1500, 1}};
    song.stageMaxHealth = 2; // the first miss ends it
    WriteSong(song);
    StartSong();
    ASSERT_TRUE(RunUntilPlaying());
    const std::string name = AnalyticsEventNames::SongProgression("FreePlay", 0);
    ASSERT_EQ(name, "FreePlay_song_index_0");
    // Comparing the whole list proves there is exactly one start: a duplicate or an early fail
    // breaks it too.
    ASSERT_EQ(Progressions(),
              (std::vector<AnalyticsEvent>{AnalyticsEvent::Progression(ProgressionStatus::Start, name)}));

    ASSERT_TRUE(RunUntil([this] { return Controller()->gameState == GameState::GAME_OVER; }, 600));
    const auto sent = Progressions();
    // Fatal on purpose, since the next line reads index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], AnalyticsEvent::Progression(ProgressionStatus::Fail, name, Controller()->score));
}

} // namespace
} // namespace game::test
