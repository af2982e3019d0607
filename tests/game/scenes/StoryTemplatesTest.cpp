/*
 * Builds the story dialogue box from its registered templates and checks that its two speakers
 * have typing sounds with different clip names.
 */
#include "game/scenes/StoryTemplates.h"

#include "engine/audio/AudioClip.h"
#include "game/gameplay/GameController.h"
#include "game/screens/story/Dialog.h"
#include "game/screens/story/StoryDialogue.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
class StoryTemplatesTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The hook is static and would outlive the test, so it is emptied before the engine goes
        // down.
        game::GameController::onStageLoaded = {};
        EngineTest::TearDown();
    }
};

TEST_F(StoryTemplatesTest, EachSpeakerOfTheDialogueBoxTypesWithABlipOfTheirOwn) {
    game::RegisterStoryTemplates();
    engine::GameObject* box = game::MakeStoryDialogueBox("maps/none");
    ASSERT_NE(box, nullptr);
    auto* dialog = box->GetComponent<game::Dialog>();
    // Both sounds must be set before their names are read below.
    ASSERT_TRUE(dialog->myPlayerSound && dialog->opPlayerSound);
    EXPECT_NE(dialog->myPlayerSound->Name().find("voice_hero"), std::string::npos)
        << dialog->myPlayerSound->Name();
    EXPECT_NE(dialog->opPlayerSound->Name().find("voice_opponent"), std::string::npos)
        << dialog->opPlayerSound->Name();
}
} // namespace
