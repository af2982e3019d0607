/*
 * Checks the frame-rate label in two ways: CountFrame is called directly with scripted clock
 * times, and whole engine frames are run with the settings switched on and off. Each test gets its
 * own preference store in a temporary folder and default game configuration, so settings left by
 * one test do not reach the next. Make builds a counter with its label, and the tests then drive
 * it and read the text back.
 */
#include "game/presentation/widgets/FpsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using game::FpsCounter;
using game::SettingController;

class FpsCounterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The random suffix keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("ostrebay-fps-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(root_ / "prefs.db"));
        game::GameConfig::ResetToDefaults();
    }
    void TearDown() override {
        // The engine is torn down while the store is still open, and the store is closed before
        // the folder with its database is deleted.
        EngineTest::TearDown();
        engine::store::PreferenceStore::CloseDefault();
        fs::remove_all(root_);
    }
    FpsCounter* Make() {
        auto* go = engine::GameObject::Create("FpsCounter");
        auto* counter = go->AddComponent<FpsCounter>();
        // The text sits on a child object, so hiding it leaves the counter's own object active and
        // still counting.
        auto* label = engine::GameObject::Create("Text", go->transform());
        counter->_fpsText = engine::Ref<engine::ui::Text>(label->AddComponent<engine::ui::Text>());
        return counter;
    }
    fs::path root_;
};

TEST_F(FpsCounterTest, ShowsTheRateOfTheFrameBeforeEachRefreshOncePerSecond) {
    FpsCounter* counter = Make();
    // With the next update at 0, the very first frame is already due for a refresh.
    counter->nextUpdateTime = 0;
    // A scripted series of frame times: steady 50 Hz, hitches, and a frame of no length.
    struct Frame {
        float seconds;
        const char* shown; // the text after the frame; null when it must not change
    };
    const std::vector<Frame> series = {
        {0.02f, "v4.5.0 FPS: 50"},
        {0.02f, nullptr},
        {0.25f, nullptr},
        {0.5f, nullptr},
        {0.3125f, "v4.5.0 FPS: 3"}, // the last frame's rate, not the second's mean
        {0.04f, nullptr},
        {0.9f, nullptr},
        {0.0625f, "v4.5.0 FPS: 16"},
        {0.0f, nullptr},
    };
    // The clock reads 0.02, 0.04, 0.29, 0.79, 1.1025, 1.1425, 2.0425, 2.105 and 2.105. Refreshes
    // fall at 0.02, 1.1025 and 2.105. The second is measured from the last refresh: on a fixed
    // grid from 0.02 the frame at 2.0425 would refresh too.
    double now = 0;
    std::string last;
    for (std::size_t i = 0; i < series.size(); ++i) {
        SCOPED_TRACE(i);
        now += series[i].seconds;
        const bool refreshed = counter->CountFrame(now, series[i].seconds);
        EXPECT_EQ(refreshed, series[i].shown != nullptr);
        if (series[i].shown) last = series[i].shown;
        // Compared after frames without a refresh as well, which proves that they leave the old
        // text in place.
        EXPECT_EQ(counter->_fpsText->text(), last);
    }
    // A frame of no length after the refresh interval shows 0 instead of dividing by it.
    EXPECT_TRUE(counter->CountFrame(now + 2.0, 0.0f));
    EXPECT_EQ(counter->_fpsText->text(), "v4.5.0 FPS: 0");
}

TEST_F(FpsCounterTest, TheFrameCounterAndHudSettingsBothShowIt) {
    struct Case {
        bool fps, hud, shown;
    } const cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + std::to_string(c.hud));
        SettingController::IsShowFPS(c.fps);
        SettingController::IsShowHUD(c.hud);
        FpsCounter* counter = Make();
        // The settings are in place before this frame, in which the counter applies them and
        // registers itself as ins.
        Frames(1);
        EXPECT_EQ(counter->_fpsText->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(FpsCounter::ins.Get(), counter);
        Frames(2);
        EXPECT_NE(counter->_fpsText->text().find("FPS: "), std::string::npos) << "it counts while hidden too";
        engine::Destroy(counter->gameObject());
        // Gives the engine a frame to remove the counter before the next case makes another and
        // compares it with ins.
        Frames(1);
    }
}

} // namespace
