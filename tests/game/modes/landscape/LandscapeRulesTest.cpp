// The landscape controller's rules on a small fixture: which tap area a side plays on, lane anchors
// per owner, which touches press a lane, the camera fit; and the landscape row's road through the
// tap-area picker.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/modes/landscape/GameLandscapeSongUI.h"
#include "game/modes/landscape/LandscapeGameController.h"
#include "game/selection/songs/SelectTapAreaControlMode.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class LandscapeRulesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controller is never woken: only its rules are asked.
        engine::GameObject* holder = engine::GameObject::Create("GameController");
        // Must come before AddComponent: a component added to an active object would be woken, and
        // its start-up would run on this bare fixture.
        holder->SetActive(false);
        gc = holder->AddComponent<LandscapeGameController>();
        // The position in each list is the lane number, so anchors are added from left to right,
        // lane 0 first.
        for (int lane = 0; lane < 4; ++lane) {
            gc->defaulBoxPos.emplace_back(Anchor(AREA1_X[lane]));
            gc->defaultBoxPos2.emplace_back(Anchor(AREA2_X[lane]));
        }
    }
    void TearDown() override {
        // The choice lives in a shared instance that outlasts the test, so it is put back for
        // tests that rely on area 1 without choosing it.
        LevelController::Instance()->isSelectTapArea1 = true;
        EngineTest::TearDown();
    }
    static engine::GameObject* Anchor(float x) {
        engine::GameObject* go = engine::GameObject::Create("Anchor");
        go->transform()->SetPosition({x, 3, 0});
        return go;
    }
    static void ChooseArea1(bool value) { LevelController::Instance()->isSelectTapArea1 = value; }

    // Lanes are 1.6 units apart and the two areas mirror each other around x = 0, leaving a gap
    // from -2 to 2 between their anchors.
    static constexpr float AREA1_X[4] = {-6.8f, -5.2f, -3.6f, -2.0f};
    static constexpr float AREA2_X[4] = {2.0f, 3.6f, 5.2f, 6.8f};
    LandscapeGameController* gc = nullptr;
};

// Read the choice as 1 for area 1 and 0 for area 2. Choice 1 with side 0 differs and gives area 1;
// choice 1 with side 1 is equal and gives area 2.
TEST_F(LandscapeRulesTest, ASidePlaysOnAreaOneWhenItsNumberDiffersFromTheChoice) {
    struct Case {
        bool area1Chosen;
        int side;
        bool usesArea1;
    };
    for (const Case& c :
         {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}, Case{false, 1, true}}) {
        ChooseArea1(c.area1Chosen);
        EXPECT_EQ(LandscapeGameController::UsesTapArea1(c.side), c.usesArea1)
            << "area 1 chosen " << c.area1Chosen << ", side " << c.side;
    }
}

// Compares addresses, so the call must return a reference to one of the controller's own lists and
// not a copy. The second argument asks for the opponent, who gets whichever area the player did
// not take.
TEST_F(LandscapeRulesTest, NotesTakeTheAnchorsOfTheirOwnersArea) {
    ChooseArea1(false);
    EXPECT_EQ(&gc->GetDefaultBoxPos(false, false), &gc->defaultBoxPos2);
    EXPECT_EQ(&gc->GetDefaultBoxPos(false, true), &gc->defaulBoxPos);
    ChooseArea1(true);
    EXPECT_EQ(&gc->GetDefaultBoxPos(false, false), &gc->defaulBoxPos);
    EXPECT_EQ(&gc->GetDefaultBoxPos(false, true), &gc->defaultBoxPos2);
}

TEST_F(LandscapeRulesTest, ATouchPressesALaneOnlyWithinItsCatchZoneOnThePlayersArea) {
    struct Case {
        bool area1Chosen;
        float x;
        int lane;
    };
    // A lane catches a touch 0.79 to either side of its anchor but not at 0.8, half the lane
    // spacing, so zones of neighbouring lanes do not overlap. A result of -1 means no lane: -2.0 +
    // 0.8 = -1.2 already misses lane 3.
    const Case cases[] = {
        {true, -5.2f, 1},                                   // on the anchor
        {true, -5.2f + 0.79f, 1},                           // at the zone's edge
        {true, -5.2f - 0.79f, 1}, {true, -2.0f + 0.8f, -1}, // just beyond the last lane
        {true, 3.6f, -1},                                   // over the opponent's area
        {true, 0.0f, -1},                                   // between the areas
        {false, 3.6f, 1},                                   // the player on area 2
        {false, 6.8f + 0.79f, 3}, {false, -5.2f, -1},
    };
    for (const Case& c : cases) {
        ChooseArea1(c.area1Chosen);
        EXPECT_EQ(gc->GetLanePress(c.x), c.lane) << "area 1 chosen " << c.area1Chosen << ", x " << c.x;
        // The height is in the lower half, so here the press test depends on x alone and must
        // agree with the lane lookup.
        EXPECT_EQ(gc->IsPressLine(c.x, -2.7f), c.lane >= 0);
    }
    // The opponent's lanes answer for side 1.
    ChooseArea1(true);
    // With area 1 chosen the opponent plays on area 2, where 5.2 is the anchor of lane 2. The same
    // x for the player would give no lane.
    EXPECT_EQ(gc->GetLanePress(5.2f, true), 2);
}

// The x used is an anchor of area 1, so only the height decides, given that area 1 is the current
// choice. The centre line at 0 still counts as a press; anything above it does not.
TEST_F(LandscapeRulesTest, ATouchInTheUpperHalfIsNeverAPress) {
    EXPECT_TRUE(gc->IsPressLine(-3.6f, 0.0f));
    EXPECT_FALSE(gc->IsPressLine(-3.6f, 0.01f));
    EXPECT_FALSE(gc->IsPressLine(-3.6f, 4.0f));
}

TEST_F(LandscapeRulesTest, TheCameraFitKeepsTheAuthoredWidthWithinItsLimits) {
    struct Case {
        float size, aspect, fitted;
    };
    // The size is scaled by 16/9 over the actual aspect, then limited. For 4:3 that is 5 x 1.778 /
    // 1.333 = 6.67; an aspect of 3 gives 2.96, raised to 3.5, and 0.5 gives 17.8, cut to 10. An
    // aspect of 0 must be caught before the division.
    const Case cases[] = {
        {5.0f, 16.0f / 9.0f, 5.0f}, // the authored screen
        {5.0f, 4.0f / 3.0f, 6.6666667f},
        {5.0f, 3.0f, 3.5f},  // very wide: never below 3.5
        {5.0f, 0.5f, 10.0f}, // narrow: never above 10
        {5.0f, 0.0f, 5.0f},  // no screen yet: the size stays
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LandscapeGameController::FittedCameraSize(c.size, c.aspect), c.fitted, 1e-4f)
            << "size " << c.size << ", aspect " << c.aspect;
}

TEST_F(LandscapeRulesTest, TheRowOpensThePickerWhoseChoiceAndPlayStartALandscapeSong) {
    LevelController* level = LevelController::Instance();
    engine::GameObject* pickerObject = engine::GameObject::Create("Picker");
    auto* picker = pickerObject->AddComponent<SelectTapAreaControlMode>();
    engine::GameObject* box = engine::GameObject::Create("Box", pickerObject->transform());
    // Hidden at first, so finding it active later proves that the row opened it.
    box->SetActive(false);
    picker->container = box;
    auto image = [&](const char* name) {
        return engine::Ref<engine::ui::Image>(
            engine::GameObject::Create(name, box->transform())->AddComponent<engine::ui::Image>());
    };
    picker->left1 = image("left1");
    picker->left2 = image("left2");
    picker->imageButtonControl1 = image("button1");
    picker->imageButtonControl2 = image("button2");

    auto* row = engine::GameObject::Create("Row")->AddComponent<GameLandscapeSongUI>();
    Song song;
    song.id = "tutorial";
    song.isIncludeInBuild = true;
    row->song = song;
    row->songID = song.id;
    row->hasSong = true;

    row->StartSelectedSong();
    EXPECT_TRUE(box->activeSelf()) << "the start step opens the picker instead of the game";
    // The picker has to remember which row opened it, because its play step takes no argument and
    // must know which song to start.
    EXPECT_EQ(picker->songCard.Get(), row);

    // Selecting a mode updates the shared choice at once, before play is pressed, and recolours
    // both sides: the unchosen picture gets unselectedColor and the chosen one turns white.
    picker->OnSelectControlMode2();
    EXPECT_FALSE(level->isSelectTapArea1);
    EXPECT_EQ(picker->left1->color, picker->unselectedColor);
    EXPECT_EQ(picker->left2->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(picker->imageButtonControl2->color, (engine::Color{0, 1, 28.0f / 255.0f, 1}));
    picker->OnSelectControlMode1();
    EXPECT_TRUE(level->isSelectTapArea1);
    EXPECT_EQ(picker->left2->color, picker->unselectedColor);

    // Play is what sets the landscape game mode, and the scene name is then read from the shared
    // controller. Both are checked only after this call.
    picker->OnPlaySong();
    EXPECT_EQ(level->gameMode, GameMode::FreePlayLandscape);
    EXPECT_EQ(LevelController::GetSceneGameName(), "GameLandscape");
}

} // namespace
} // namespace game
