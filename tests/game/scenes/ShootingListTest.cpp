// The shooting song list's gun picker, weapon panel and song cards, driven by touches on their
// buttons: the guns on show in turn, the current gun chosen by a rewarded ad (and kept when no ad
// comes), the weapon cells' lock, use and coin states, the weapon preview placed by the gun's
// WeaponProperty, the panel's choice as the game's gun, and a card's unlock in automatic play.

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Analytics.h"
#include "engine/services/MemoryAnalyticsSink.h"
#include "engine/services/PlaceholderAdsSdk.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/modes/shooting/GunsConfig.h"
#include "game/modes/shooting/SelectGunController.h"
#include "game/modes/shooting/ShottingGameSongUI.h"
#include "game/presentation/Toast.h"
#include "game/scenes/GameScenes.h"
#include "game/selection/WeaponProperty.h"
#include "game/selection/WeaponSelect.h"
#include "game/selection/WeaponSelectCell.h"
#include "game/selection/songs/ListSongController.h"
#include "support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using game::PlayerDataStore;
using game::SelectGunController;

namespace {
// Drives the shooting song list by touches sent through the input system, so a press has to reach
// a button the way a finger would. The gun picker, the weapon panel and the player's data share
// one current gun, and the tests change it on one side and read it on the others. Ads come from a
// placeholder whose outcome a test sets before the press that asks for one. Configuration and
// current gun must be set before OpenList where the screen is to be built with them, which is why
// SetUp does not load the scene.
class ShootingListTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store::PreferenceStore::Default().DeleteAll();
        game::RegisterGameScenes();
    }
    // These values are static or belong to a singleton and outlive the scene, so each one a test
    // may change is put back. The current gun is assigned before the store is emptied, so nothing
    // stored for it can remain.
    void TearDown() override {
        services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
        game::GameConfig::IS_AUTO_PLAY = false;
        game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = 0;
        PlayerDataStore::CurrentGunId() = game::GameConfig::DEFAULT_GUN_ID;
        store::PreferenceStore::Default().DeleteAll();
        EngineTest::TearDown();
    }
    void OpenList() {
        SceneManager::LoadScene(game::SceneNames::SCENE_LEVEL_SELECT_SHOTTING_GAME);
        Frames(3);
    }
    // Finds the button by object name among those active in the hierarchy; if several match, the
    // last one found is pressed. A button in a closed popup counts as missing and fails the
    // assertion.
    void Click(const std::string& name) {
        GameObject* target = nullptr;
        for (auto* button : FindObjectsOfType<ui::Button>())
            if (button->gameObject()->activeInHierarchy() && button->gameObject()->name == name)
                target = button->gameObject();
        ASSERT_NE(target, nullptr) << name;
        ClickObject(target);
    }
    // Touches the centre of the object's screen rectangle with finger 0. Down and up are pushed in
    // different frames so that the press is seen before its release, and the two frames after the
    // release let the handler's changes show.
    void ClickObject(GameObject* target) {
        ASSERT_NE(target, nullptr);
        const Rect r = ui::RectTransform::Ensure(target)->GetScreenRect();
        input::InputSystem::Instance()->Push(input::InputEvent::TouchDown(0, r.Center()));
        Frames(1);
        input::InputSystem::Instance()->Push(input::InputEvent::TouchUp(0));
        Frames(2);
    }
    // The condition is tested before each frame, so one that already holds runs no frames. After
    // maxFrames it is tested a last time and that answer is returned, which makes a timeout a
    // plain false for the caller to assert on.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }
    // The true argument also finds a picker that is still closed.
    static SelectGunController* Picker() { return FindObjectOfType<SelectGunController>(true); }
    // Lists the models switched on, in the order of listGuns. Comparing the result with a vector
    // of one name therefore proves both that this gun is shown and that the others are hidden.
    static std::vector<std::string> Shown(const SelectGunController& picker) {
        std::vector<std::string> shown;
        for (const auto& model : picker.listGuns)
            if (model && model->activeSelf()) shown.push_back(model->name);
        return shown;
    }
    static game::WeaponSelect* Panel() { return FindObjectOfType<game::WeaponSelect>(true); }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (auto* toast : FindObjectsOfType<game::Toast>())
            if (toast->gameObject()->activeInHierarchy()) texts.push_back(toast->infoText);
        return texts;
    }
    // Searches closed panels too and gives null for an unknown id. Tests ask for the cell again at
    // each check instead of keeping a pointer.
    static game::WeaponSelectCell* Cell(const std::string& id) {
        for (auto* cell : FindObjectsOfType<game::WeaponSelectCell>(true))
            if (cell->GetId() == id) return cell;
        return nullptr;
    }
};
} // namespace

// With three guns the steps go from index 0 to 1 (gun-2), 2 (gun-3), then round to 0 (gun-1), and
// one step back from there lands on 2 (gun-3).
TEST_F(ShootingListTest, AnUnknownCurrentGunShowsNoModelUntilTheFirstStepAndTheStepsWrapBothWays) {
    PlayerDataStore::CurrentGunId() = "gun-retired";
    OpenList();
    Click("GunButton");
    SelectGunController* picker = Picker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->gunCount, 3);
    EXPECT_TRUE(Shown(*picker).empty());
    // The index rests on 0 although no model is shown, which is why the first step forward brings
    // up gun-2 and not gun-1.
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
    // gun-3 is not the current gun, so the button that offers the ad is there.
    EXPECT_TRUE(picker->btnSelectGun->activeSelf());
}

// The same button is pressed under both ad outcomes, so the only difference between no change and
// a new gun is whether the ad was shown.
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
    // Extra frames give a late answer from the ad service time to arrive, so the check does not
    // pass merely by looking too early.
    Frames(5);
    EXPECT_EQ(PlayerDataStore::CurrentGunId(), "gun-1") << "no ad, no change";
    services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::SHOWN;
    Click("SelectGunButton");
    // A shown ad takes some frames to finish, so the result is awaited, for at most 300 frames.
    ASSERT_TRUE(RunUntil([] { return PlayerDataStore::CurrentGunId() == "gun-2"; }, 300));
    // CurrentGunId is the value in use, while GetCurrentGunId is checked as the stored one; both
    // must follow the choice.
    EXPECT_EQ(PlayerDataStore::GetCurrentGunId(), "gun-2") << "stored for the next run";
    EXPECT_FALSE(picker->btnSelectGun->activeSelf());
}

// The component is added to a bare object, with no guns, label or button assigned, so each method
// has to cope with an empty list and with missing references. Stepping must not try to wrap within
// a count of zero.
TEST_F(ShootingListTest, APickerWithoutGunsIgnoresItsButtons) {
    GameObject* host = GameObject::Create("EmptyPicker");
    auto* picker = host->AddComponent<SelectGunController>();
    picker->Show();
    picker->NextGun();
    picker->PrevGun();
    picker->SelectGun();
    // Lets anything SelectGun might have started run on before the gun is checked.
    Frames(3);
    EXPECT_EQ(picker->currentIndex, 0);
    EXPECT_EQ(PlayerDataStore::CurrentGunId(), game::GameConfig::DEFAULT_GUN_ID);
}

// The three weapons stand for three cases: gun-1 is free, gun-2 opens by an ad and gun-3 has a
// coin price. The panel shows the unlock button that belongs to the tapped cell and hides the
// other.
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
    // The cell is looked up again in each poll; once its ad has unlocked it, the weapon is also
    // put in use without a press on the Use button.
    ASSERT_TRUE(RunUntil([] { return !Cell("gun-2")->isLock; }, 300));
    EXPECT_TRUE(Cell("gun-2")->isInUse);
    EXPECT_EQ(panel->GetWeapon(), Cell("gun-2")->weaponModel.Get());
}

TEST_F(ShootingListTest, ATappedWeaponIsPreviewedWhereItsPropertyPlacesItWithItsNameAndPrice) {
    OpenList();
    Click("WeaponsButton");
    game::WeaponSelect* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Transform* show = panel->tWeaponShow->transform();
    // The preview is a child object of tWeaponShow, so the child count tells how many weapons are
    // on show.
    ASSERT_EQ(show->childCount(), 1) << "the weapon in use is on show when the panel opens";
    EXPECT_EQ(show->GetChild(0)->gameObject()->name, "gun-1");
    EXPECT_EQ(panel->tName->text(), "gun 1");
    EXPECT_FALSE(panel->tCoinNumber->gameObject()->activeSelf()) << "no price for a weapon opened by ad";

    // gun-3's placement as its packaged gun carries it, put in preview pixels.
    game::GunsConfig::Entry three;
    for (const auto& entry : game::GunsConfig::PackagedEntries())
        if (entry.gunID == "gun-3") three = entry;
    // If the search found no gun-3, the entry would still hold its default id, and the placement
    // checks below would compare against defaults.
    ASSERT_EQ(three.gunID, "gun-3");
    ASSERT_NE(three.scale, 1.0f) << "the fixture needs a weapon that is not placed as it is drawn";
    Click("Cell_gun-3");
    // Still one child: the preview of gun-1 was removed, not just covered or hidden.
    ASSERT_EQ(show->childCount(), 1) << "the last weapon's picture gives way";
    GameObject* shown = show->GetChild(0)->gameObject();
    EXPECT_EQ(shown->name, "gun-3");
    EXPECT_TRUE(shown->activeInHierarchy());
    ASSERT_NE(shown->GetComponent<ui::Image>(), nullptr);
    EXPECT_TRUE(static_cast<bool>(shown->GetComponent<ui::Image>()->sprite)) << "the gun's body picture";
    const Vec3 scale = shown->transform()->localScale();
    // The gun's overall scale is multiplied by its own factor for each axis: a scale of 0.5 with
    // an offsetScale.x of 2 would give 1.
    EXPECT_FLOAT_EQ(scale.x, three.scale * three.offsetScale.x);
    EXPECT_FLOAT_EQ(scale.y, three.scale * three.offsetScale.y);
    EXPECT_FLOAT_EQ(shown->transform()->localEulerAngles().z, three.offsetRotation.z);
    const Vec2 at = ui::RectTransform::Ensure(shown)->anchoredPosition();
    // The offset is kept in world units and turned into pixels by the panel's factor: 0.2 units at
    // 100 pixels per unit would be 20 pixels.
    EXPECT_FLOAT_EQ(at.x, three.offsetPosition.x * panel->previewPixelsPerUnit);
    EXPECT_FLOAT_EQ(at.y, three.offsetPosition.y * panel->previewPixelsPerUnit);
    EXPECT_EQ(panel->tName->text(), "gun 3");
    EXPECT_TRUE(panel->tCoinNumber->gameObject()->activeSelf());
    EXPECT_EQ(panel->tCoinNumber->text(), "300");
    // Selected and in use are separate states: the tap moves the selection to gun-3 while gun-1
    // stays the weapon in use.
    EXPECT_TRUE(Cell("gun-3")->isSelect);
    EXPECT_TRUE(Cell("gun-1")->isInUse) << "a tap only shows the weapon";
    EXPECT_EQ(PlayerDataStore::CurrentGunId(), "gun-1");
}

// The gun goes round through both screens: gun-2 by the picker's ad, gun-1 by the panel's Use
// button, then gun-2 again by the panel's ad. After each change the cell's state and the current
// gun must agree.
TEST_F(ShootingListTest, TheWeaponPutInUseIsTheCurrentGunAndTheGunPickersChoiceIsTheWeaponInUse) {
    OpenList();
    // The picker's choice by ad shows in the panel as the weapon in use.
    Click("GunButton");
    Click("NextGunButton");
    Click("SelectGunButton");
    ASSERT_TRUE(RunUntil([] { return PlayerDataStore::CurrentGunId() == "gun-2"; }, 300));
    Click("CloseGunPickerButton");
    Click("WeaponsButton");
    EXPECT_TRUE(Cell("gun-2")->isInUse);
    EXPECT_FALSE(Cell("gun-1")->isInUse);
    // Opening the panel must take over the current gun; falling back to the first cell would
    // silently undo the picker's choice.
    EXPECT_EQ(PlayerDataStore::CurrentGunId(), "gun-2") << "opening the panel keeps the picker's gun";

    // Back to the open gun-1 by its Use button: it becomes the gun the game loads.
    Click("Cell_gun-1");
    Click("UseWeaponButton");
    EXPECT_TRUE(Cell("gun-1")->isInUse);
    EXPECT_EQ(PlayerDataStore::CurrentGunId(), "gun-1");
    EXPECT_EQ(PlayerDataStore::GetCurrentGunId(), "gun-1") << "kept for the next run";

    // A locked weapon is tried by a tap but becomes the gun only once its ad unlocks it.
    Click("Cell_gun-2");
    EXPECT_EQ(PlayerDataStore::CurrentGunId(), "gun-1");
    // The picker's ad made gun-2 current earlier but did not unlock its cell, so the panel still
    // offers the ad for it here.
    Click("UnlockWeaponAdButton");
    ASSERT_TRUE(RunUntil([] { return PlayerDataStore::CurrentGunId() == "gun-2"; }, 300));
    EXPECT_TRUE(Cell("gun-2")->isInUse);
    EXPECT_EQ(PlayerDataStore::GetCurrentGunId(), "gun-2");
}

TEST_F(ShootingListTest, InAutomaticPlayACardsUnlockButtonCountsEachViewAtOnceQuietly) {
    // No ad could come: automatic play does not ask for one.
    services::PlaceholderAdsSdk::Instance().outcome = services::AdOutcome::NONE;
    // The sink keeps the analytics events in memory. It is added before the list opens, so events
    // sent while the screen is built are collected too.
    auto sink = std::make_shared<services::MemoryAnalyticsSink>();
    services::Analytics::AddSink(sink);
    game::GameConfig::IS_AUTO_PLAY = true;
    game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = 3; // as the remote configuration may ask
    OpenList();
    // A locked card whose unlock button lies within the list's view (the rows around it are
    // clipped and take no touches).
    auto* list = FindObjectOfType<game::ListSongController>();
    ASSERT_NE(list, nullptr);
    const Rect view = ui::RectTransform::Ensure(list->scroller->gameObject())->GetScreenRect();
    // Returns a card with a visible unlock button whose centre lies in the list's view, since the
    // centre is the point ClickObject touches. An empty id accepts any song, a given id only that
    // one. Null means that no such card can be pressed.
    auto lockedCard = [view](const std::string& id) -> game::ShottingGameSongUI* {
        for (auto* card : FindObjectsOfType<game::ShottingGameSongUI>()) {
            if (!card->gameObject()->activeInHierarchy() || !card->unlockButton ||
                !card->unlockButton->activeInHierarchy() || (!id.empty() && card->songID != id))
                continue;
            if (view.Contains(ui::RectTransform::Ensure(card->unlockButton.Get())->GetScreenRect().Center()))
                return card;
        }
        return nullptr;
    };
    game::ShottingGameSongUI* card = lockedCard("");
    ASSERT_NE(card, nullptr) << "the list shows a song locked in the shooting mode";
    // The id is copied because the list may be rebuilt after a press; from here on the card is
    // found again by its song.
    const std::string id = card->songID;
    const int needed = card->totalNumAdsToUnlock;
    ASSERT_EQ(needed, 3);
    // With three views needed, the first leaves "x2", the second "x1", and the third unlocks the
    // song, so the remaining count is checked only before the last one.
    for (int view = 1; view <= needed; ++view) {
        SCOPED_TRACE(view);
        ASSERT_NE(lockedCard(id), nullptr);
        ClickObject(lockedCard(id)->unlockButton.Get());
        // No waiting here: the view must be counted within the few frames of the click itself,
        // although the ad service has nothing to show.
        EXPECT_EQ(PlayerDataStore::GetAdsSongWatchCount(game::GameMode::FreePlayShottingGame, id), view);
        if (view < needed) {
            EXPECT_EQ(lockedCard(id)->numAdsRemainText->text(), "x" + std::to_string(needed - view));
            EXPECT_FALSE(PlayerDataStore::IsSongIdUnlockedInMode(game::GameMode::FreePlayShottingGame, id));
        }
    }
    EXPECT_TRUE(PlayerDataStore::IsSongIdUnlockedInMode(game::GameMode::FreePlayShottingGame, id));
    // An open song has no active unlock button, so the search that found this card before now
    // comes back empty.
    EXPECT_EQ(lockedCard(id), nullptr) << "the reloaded tab shows the song open";
    EXPECT_TRUE(Toasts().empty()) << "no toast: neither a missing ad nor the unlock";
    // Looks for the prefix anywhere in each collected name, so no event of this mode's unlocking
    // may have been sent.
    for (const auto& event : sink->Events())
        EXPECT_EQ(event.name.find("ShottingGameFreePlay:"), std::string::npos) << event.name;
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), game::SceneNames::SCENE_LEVEL_SELECT_SHOTTING_GAME)
        << "an unlock does not start the song";
    // Sinks are registered globally, so this one is taken out before the next test.
    services::Analytics::ClearSinks();
}
