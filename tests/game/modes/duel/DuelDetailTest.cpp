// The duel's character choice: the marks and the two pictures' turns follow the choice, and a
// random draw blocks the controls until it ends on one of the two characters.

#include "engine/ui/Image.h"
#include "game/core/config/GameConfig.h"
#include "game/modes/duel/TwoRallekSongUIDetail.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class DuelDetailTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Detail");
        detail = root->AddComponent<TwoRallekSongUIDetail>();
        detail->container = engine::GameObject::Create("Panel", root->transform());
        detail->selectCharacter1 = engine::GameObject::Create("Mark1", root->transform());
        detail->selectCharacter2 = engine::GameObject::Create("Mark2", root->transform());
        detail->character1 =
            engine::GameObject::Create("Character1", root->transform())->AddComponent<engine::ui::Image>();
        detail->character2 =
            engine::GameObject::Create("Character2", root->transform())->AddComponent<engine::ui::Image>();
        Frames(1);
    }
    void TearDown() override {
        LevelController::Instance()->isSelectPlayer1 = true;
        EngineTest::TearDown();
    }

    void ExpectShows(bool first) const {
        EXPECT_EQ(LevelController::Instance()->isSelectPlayer1, first);
        EXPECT_EQ(detail->selectCharacter1->activeSelf(), first);
        EXPECT_EQ(detail->selectCharacter2->activeSelf(), !first);
        // The chosen character faces Player 1 at the bottom, the other one is turned to the top.
        EXPECT_FLOAT_EQ(detail->character1->transform()->localRotation(), first ? 0.0f : 180.0f);
        EXPECT_FLOAT_EQ(detail->character2->transform()->localRotation(), first ? 180.0f : 0.0f);
    }

    TwoRallekSongUIDetail* detail = nullptr;
};

TEST_F(DuelDetailTest, TheMarksAndTurnsFollowTheChoice) {
    detail->Show(nullptr);
    ExpectShows(true);
    detail->SelectCharacter2();
    ExpectShows(false);
    detail->SelectCharacter1();
    ExpectShows(true);
}

TEST_F(DuelDetailTest, ARandomDrawBlocksTheControlsAndEndsOnOneCharacter) {
    detail->Show(nullptr);
    detail->SelectRandomCharacter();
    ASSERT_TRUE(detail->isRandomPicking);
    int frames = 0;
    while (detail->isRandomPicking && frames < 600) {
        detail->SelectCharacter1(); // ignored while the draw runs
        detail->SelectCharacter2();
        Frames(1);
        ++frames;
    }
    ASSERT_FALSE(detail->isRandomPicking);
    // Between 15 and 30 changes, a wait after each and one more: (r + 1) x the short delay.
    const float seconds = static_cast<float>(frames) / 60.0f;
    EXPECT_GE(seconds, 16 * GameConfig::ANIMATION_DELAY - 0.05f);
    EXPECT_LE(seconds, 31 * GameConfig::ANIMATION_DELAY + 0.1f);
    ExpectShows(LevelController::Instance()->isSelectPlayer1);
}

} // namespace
} // namespace game
