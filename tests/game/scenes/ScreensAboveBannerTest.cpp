#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SettingsScenes.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "support/BannerStrip.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
class ScreensAboveBannerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::SetPlayGameCount(0);
        game::RegisterGameScenes();
    }
    void TearDown() override {
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
};
} // namespace

// With the banner up, each screen's buttons and the ends of its lists stand above it, where
// they can be seen and tapped: the tap-to-the-beat row, the hero picker's list and the story
// map's week nodes.
TEST_F(ScreensAboveBannerTest, NoControlOrListEndsUnderTheBanner) {
    struct Case {
        std::string scene;
        std::function<void()> open; // what the player taps once the scene is up
        std::vector<std::string> mustShow;
    } cases[] = {
        {game::SettingsSceneNames::SCENE_ADJUST_LATENCY, [] {}, {"Reset", "Done", "Back"}},
        {game::SceneNames::SCENE_CHARACTER_SELECT, [] {}, {"List"}},
        {game::SceneNames::SCENE_MODE_SELECT(),
         [] { game::ModeSelectController::ins->OnClickStoryMode(); },
         {"WeekMap", "StartWeekButton"}},
        {game::SceneNames::SCENE_LEADERBOARD, [] {}, {"List", "Back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        SceneManager::LoadScene(c.scene);
        Frames(3);
        c.open();
        Frames(3);
        const Rect strip = testsupport::AddBannerLikeStrip();
        for (const std::string& name : c.mustShow) {
            GameObject* shown = GameObject::Find(name);
            EXPECT_TRUE(shown && shown->activeInHierarchy()) << name << " is not on the screen";
        }
        EXPECT_EQ(testsupport::ControlsUnderStrip(strip), std::vector<std::string>{});
    }
}
