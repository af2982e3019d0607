#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/rewards/GachaPopup.h"
#include "game/progression/rewards/LoginBonusPopup.h"
#include "game/scenes/GameScenes.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class RewardEntriesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::PlayerDataStore::IsLoginBonusShown = false;
        game::RegisterGameScenes();
    }
    void TearDown() override {
        game::PlayerDataStore::IsLoginBonusShown = false;
        game::GameConfig::ResetToDefaults();
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(3);
    }
    template <class Popup>
    static bool Shown() {
        for (auto* popup : FindObjectsOfType<Popup>())
            if (popup->gameObject()->activeInHierarchy()) return true;
        return false;
    }
};
} // namespace

// The first start of the home screen on a claimable day opens the popup; later starts in the same
// run leave it closed.
TEST_F(RewardEntriesTest, TheLoginBonusOpensByItselfOncePerRunOnTheFirstScreen) {
    Open(game::SceneNames::SCENE_HOME);
    EXPECT_EQ(game::PlayerDataStore::GetLoginDay("daily"), 1);
    EXPECT_TRUE(Shown<game::LoginBonusPopup>()) << "day 1 is claimable";
    Open(game::SceneNames::SCENE_MODE_SELECT());
    Open(game::SceneNames::SCENE_HOME);
    EXPECT_FALSE(Shown<game::LoginBonusPopup>());
}

// The home screen has the gacha button but never opens it by itself; mode select opens the first
// affordable gacha once.
TEST_F(RewardEntriesTest, AnAffordableGachaOpensByItselfOnceOnModeSelect) {
    game::GameConfig::GACHA_SYSTEM_ENABLE = 1;
    game::PlayerDataStore::IsLoginBonusShown = true;
    game::PlayerDataStore::SetGachaItemCount("star_ticket", 5);
    Open(game::SceneNames::SCENE_HOME);
    EXPECT_FALSE(Shown<game::GachaPopup>());
    Open(game::SceneNames::SCENE_MODE_SELECT());
    EXPECT_TRUE(Shown<game::GachaPopup>());
    EXPECT_TRUE(game::PlayerDataStore::IsGachaShown("gacha_star"));
    Open(game::SceneNames::SCENE_MODE_SELECT());
    EXPECT_FALSE(Shown<game::GachaPopup>()) << "shown once";
}
