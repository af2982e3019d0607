/*
 * Steps a TutorialController frame by frame beside a GameController and checks when the game
 * pauses for a hint and when it goes on. The tests put notes into the short or the long note pool,
 * and the next frame lets the tutorial notice them, show its hint and set PAUSE_TUTORIAL. The game
 * returns to PLAYING after a touch on the note for the hand, or after the dialogue ends for the
 * miss and long-note hints.
 */
#include "game/screens/story/TutorialController.h"

#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/core/stores/GameStatic.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/scenes/StoryTemplates.h"
#include "game/screens/story/Dialog.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
using game::GameState;

class TutorialControllerTest : public testsupport::EngineTest {
protected:
    game::GameController* gc = nullptr;
    game::TutorialController* tutorial = nullptr;
    std::shared_ptr<game::SceneObjectPool> notes = std::make_shared<game::SceneObjectPool>();
    std::shared_ptr<game::SceneObjectPool> longNotes = std::make_shared<game::SceneObjectPool>();

    void SetUp() override {
        EngineTest::SetUp();
        game::GameConfig::ResetToDefaults();
        game::RegisterStoryTemplates();
        // Kept inactive: the controller never starts a song here.
        engine::GameObject* holder = engine::GameObject::Create("controller");
        holder->SetActive(false);
        gc = holder->AddComponent<game::GameController>();
        // Notes are placed relative to this line: the tests count y = 0 as on it and y = -5 as
        // past it.
        gc->tTapArea = engine::GameObject::Create("line");
        gc->boxSquarePool = notes;
        gc->boxSquareLongPool = longNotes;
        gc->gameState = GameState::PLAYING;
        // The game controller is published through GameStatic before the tutorial component
        // exists, so it is in place by the tutorial's first frame.
        engine::GameObject::Create("statics")->AddComponent<game::GameStatic>()->gameController = gc;
        tutorial = engine::GameObject::Create("tutorial")->AddComponent<game::TutorialController>();
        Frames(1);
    }
    void TearDown() override {
        // The callback is static and outlives the fixture; a handler left in it would still be set
        // when the next test starts.
        game::GameController::onStageLoaded = {};
        game::GameConfig::ResetToDefaults();
        EngineTest::TearDown();
    }
    // No frame runs in here, so by the next Frames call the note has its position, its place in
    // the pool and its BoxBase.
    game::BoxBase* Note(game::SceneObjectPool& pool, float y) {
        engine::GameObject* object = engine::GameObject::Create("note");
        object->transform()->SetPosition({0, y, 0});
        pool.AddActive(object);
        return object->AddComponent<game::BoxBase>();
    }
    // Closes the open hint dialogue by its own end, as the player's last tap does.
    static void CloseDialogue() {
        // Ends every dialogue found, and does nothing when none is open.
        for (game::Dialog* dialog : engine::FindObjectsOfType<game::Dialog>()) dialog->End();
    }
};

// The hand grows in from nothing to its size in 0.3 s where it points.
TEST_F(TutorialControllerTest, TheHandGrowsInWhereItIsShown) {
    game::BoxBase* note = Note(*notes, -5.0f);
    // This touch comes while the game is still playing, so it answers no hint; the frame after it
    // raises the hand.
    tutorial->OnTouchBox(note);
    Frames(1);
    ASSERT_TRUE(tutorial->currentHint);
    engine::Transform* art = tutorial->currentHint->transform()->Find("Art");
    ASSERT_NE(art, nullptr);
    EXPECT_LT(art->localScale().x, 0.5f) << "it starts small";
    Frames(30);
    EXPECT_NEAR(art->localScale().x, 1.0f, 1e-3f);
}

TEST_F(TutorialControllerTest, TheHandPausesForEveryUntouchedNoteAndOnlyATouchInThatPauseResumes) {
    game::BoxBase* first = Note(*notes, -5.0f); // past the line
    tutorial->OnTouchBox(first);
    EXPECT_EQ(gc->gameState, GameState::PLAYING) << "a touch while playing is no answer to a hint";

    Frames(1);
    ASSERT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);
    EXPECT_TRUE(tutorial->currentHint);
    tutorial->OnTouchBox(first);
    EXPECT_EQ(gc->gameState, GameState::PLAYING);
    EXPECT_FALSE(tutorial->currentHint);

    // Marked by hand so that the pause below can come only from the second note.
    first->isTouched = true;
    game::BoxBase* second = Note(*notes, -5.0f);
    Frames(1);
    EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL) << "each untouched note gets its hand";
    tutorial->OnTouchBox(second);
    second->isTouched = true;
    Frames(1);
    EXPECT_EQ(gc->gameState, GameState::PLAYING) << "touched notes raise no hint";
}

TEST_F(TutorialControllerTest, TheMissAndLongNoteHintsShowOnceEach) {
    // A miss may come without a note, so null is a valid argument here.
    tutorial->OnMissOrWrongTap(nullptr);
    EXPECT_TRUE(tutorial->isMissHintShown);
    EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);
    CloseDialogue();
    // The state is checked one frame after the dialogue ends, not straight after End.
    Frames(1);
    ASSERT_EQ(gc->gameState, GameState::PLAYING);
    tutorial->OnMissOrWrongTap(nullptr);
    EXPECT_EQ(gc->gameState, GameState::PLAYING) << "the second miss shows nothing";

    // The short-note pool is empty in this test, so the pause can come only from the long note.
    Note(*longNotes, 0.0f); // on the line
    Frames(1);
    EXPECT_TRUE(tutorial->isLongNoteHintShown);
    EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);
    CloseDialogue();
    Frames(1);
    ASSERT_EQ(gc->gameState, GameState::PLAYING);
    // The first long note is still in the pool; neither it nor this new one may pause the game
    // again.
    Note(*longNotes, 0.0f);
    Frames(1);
    EXPECT_EQ(gc->gameState, GameState::PLAYING) << "the long-note hint shows once";
}
} // namespace
