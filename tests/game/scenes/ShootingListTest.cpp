// The shooting song list's gun picker and weapon panel, driven by touches on their buttons: the
// guns on show in turn, the current gun chosen by a rewarded ad (and kept when no ad comes), the
// weapon cells' lock, use and coin states.

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/modes/shooting/SelectGunController.h"
#include "game/scenes/GameScenes.h"
#include "game/selection/WeaponSelect.h"
#include "game/selection/WeaponSelectCell.h"
#include "support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using game::PlayerDataStore;
using game::SelectGunController;

namespace {
class ShootingListTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::RegisterGameScenes();
    }
    void TearDown() override {
        services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
        PlayerDataStore::CurrentGunId() = game::GameConfig::DEFAULT_GUN_ID;
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    void OpenList() {
        SceneManager::LoadScene(game::SceneNames::SCENE_LEVEL_SELECT_SHOTTING_GAME);
        Frames(3);
    }
    void Click(const std::string& name) {
        GameObject* target = nullptr;
        for (auto* button : FindObjectsOfType<ui::Button>())
            if (button->gameObject()->activeInHierarchy() && button->gameObject()->name == name)
                target = button->gameObject();
        ASSERT_NE(target, nullptr) << name;
        const Rect r = ui::RectTransform::Ensure(target)->GetScreenRect();
        input::InputSystem::Instance()->Push(input::InputEvent::TouchDown(0, r.Center()));
        Frames(1);
        input::InputSystem::Instance()->Push(input::InputEvent::TouchUp(0));
        Frames(2);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }
    static SelectGunController* Picker() { return FindObjectOfType<SelectGunController>(true); }
    static std::vector<std::string> Shown(const SelectGunController& picker) {
        std::vector<std::string> shown;
        for (const auto& model : picker.listGuns)
            if (model && model->activeSelf()) shown.push_back(model->name);
        return shown;
    }
    static game::WeaponSelectCell* Cell(const std::string& id) {
        for (auto* cell : FindObjectsOfType<game::WeaponSelectCell>(true))
            if (cell->GetId() == id) return cell;
        return nullptr;
    }
};
} // namespace

TEST_F(ShootingListTest, AnUnknownCurrentGunShowsNoModelUntilTheFirstStepAndTheStepsWrapBothWays) {
    PlayerDataStore::CurrentGunId() = "gun-retired";
    OpenList();
    Click("GunButton");
    SelectGunController* picker = Picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->gunCount, 3);
    EXPECT_TRUE(Shown(*picker).empty());
    EXPECT_EQ(picker->currentIndex, 0);
    EXPECT_EQ(picker->guideText->text(), "") << "the guide is left as it was";
    Click("NextGunButton");
    EXPECT_EQ(Shown(*picker), std::vector<std::string>{"gun-2"});
    Click("NextGunButton");
    Click("NextGunButton");
    EXPECT_EQ(Shown(*picker), std::vector<std::string>{"gun-1"}) << "past the last: the first";
    Click("PrevGunButton");
    EXPECT_EQ(Shown(*picker), std::vector<std::string>{"gun-3"}) << "before the first: the last";
    EXPECT_EQ(picker->guideText->text(), "Watch an ads to try this gun");
    EXPECT_TRUE(picker->btnSelectGun->activeSelf());
}

TEST_F(ShootingListTest, TheGunOnShowBecomesCurrentOnlyWhenItsAdIsWatched) {
    OpenList();
    Click("GunButton");
    SelectGunController* picker = Picker();
    EXPECT_EQ(Shown(*picker), std::vector<std::string>{"gun-1"});
    EXPECT_FALSE(picker->btnSelectGun->activeSelf()) << "the current gun needs no ad";
    EXPECT_EQ(picker->guideText->text(), "You are selected this gun");
    Click("NextGunButton");
    services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::NONE;
    Click("SelectGunButton");
    Frames(5);
    EXPECT_EQ(PlayerDataStore::CurrentGunId(), "gun-1") << "no ad, no change";
    services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
    Click("SelectGunButton");
    ASSERT_TRUE(RunUntil([] { return PlayerDataStore::CurrentGunId() == "gun-2"; }, 300));
    EXPECT_EQ(PlayerDataStore::GetCurrentGunId(), "gun-2") << "stored for the next run";
    EXPECT_FALSE(picker->btnSelectGun->activeSelf());
}

TEST_F(ShootingListTest, APickerWithoutGunsIgnoresItsButtons) {
    GameObject* host = GameObject::Create("EmptyPicker");
    auto* picker = host->AddComponent<SelectGunController>();
    picker->Show();
    picker->NextGun();
    picker->PrevGun();
    picker->SelectGun();
    Frames(3);
    EXPECT_EQ(picker->currentIndex, 0);
    EXPECT_EQ(PlayerDataStore::CurrentGunId(), game::GameConfig::DEFAULT_GUN_ID);
}

TEST_F(ShootingListTest, TheWeaponPanelOpensOnTheFirstCellAndAPricedWeaponOffersACoinButtonThatBuysNothing) {
    OpenList();
    Click("WeaponsButton");
    game::WeaponSelectCell* first = Cell("gun-1");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isInUse) << "nothing stored: the first cell is in use";
    EXPECT_FALSE(first->isLock) << "the free weapon is open";
    EXPECT_TRUE(Cell("gun-2")->isLock);

    Click("Cell_gun-3");
    EXPECT_TRUE(Cell("gun-3")->isLock);
    auto* panel = FindObjectOfType<game::WeaponSelect>(true);
    EXPECT_TRUE(panel->gButtonUnlockCoin->activeSelf());
    EXPECT_FALSE(panel->gButtonUnlockAds->activeSelf());
    Click("UnlockWeaponCoinButton");
    EXPECT_TRUE(Cell("gun-3")->isLock) << "no weapon is bought with coins";

    Click("Cell_gun-2");
    EXPECT_TRUE(panel->gButtonUnlockAds->activeSelf());
    Click("UnlockWeaponAdButton");
    ASSERT_TRUE(RunUntil([] { return !Cell("gun-2")->isLock; }, 300));
    EXPECT_TRUE(Cell("gun-2")->isInUse);
    EXPECT_EQ(panel->GetWeapon(), Cell("gun-2")->weaponModel.Get());
}
