// The character harness: the keyboard's modes and lanes drive the scene's character.

#include "game/scenes/TestCharacterScene.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "game/presentation/Character.h"
#include "game/scenes/GameScenes.h"
#include "game/tools/TestCharacterController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
using engine::input::KeyCode;

class TestCharacterSceneTest : public testsupport::EngineTest {
protected:
    // Plays a key as a script: down on frame 1 and, if asked, up on frame 2. One frame more than
    // the last event is run, so the harness has handled it when Press returns.
    void Press(KeyCode key, bool release) {
        auto script = std::make_shared<engine::input::ScriptedInput>();
        using When = engine::input::ScriptedInput::When;
        script->Key(When::Frame(1), key, true);
        if (release) script->Key(When::Frame(2), key, false);
        script->Play();
        Frames(release ? 3 : 2);
    }
};

TEST_F(TestCharacterSceneTest, ReleasingAnArrowEndsTheHoldInHoldModeOnly) {
    game::RegisterGameScenes();
    ASSERT_TRUE(engine::SceneManager::LoadScene(game::SCENE_TEST_CHARACTER));
    Frames(2);
    auto* harness = engine::FindObjectOfType<game::TestCharacterController>();
    ASSERT_NE(harness, nullptr);
    game::Character* character = harness->character.Get();
    ASSERT_NE(character, nullptr) << "the scene's character is taken";

    // No mode key has been pressed yet, so this also shows that the harness starts in hold mode.
    // The digit in the pose is the lane: Left is 0, Down 1 and Up 2.
    Press(KeyCode::DownArrow, true);
    EXPECT_EQ(character->currentPose, "SingLongEnd1") << "hold mode: the release ends the hold";

    Press(KeyCode::Alpha1, true);
    EXPECT_TRUE(harness->singMode);
    Press(KeyCode::UpArrow, true);
    EXPECT_EQ(character->currentPose, "Sing2") << "sing mode: the release does nothing";

    // Choosing miss mode must also switch sing mode off; the modes exclude each other.
    Press(KeyCode::Alpha2, true);
    EXPECT_TRUE(harness->missMode);
    EXPECT_FALSE(harness->singMode);
    Press(KeyCode::LeftArrow, true);
    EXPECT_EQ(character->currentPose, "MissNote0");

    // A key without an animation of its own does nothing.
    harness->specialKeys.push_back(KeyCode::J);
    // J is in the list but has no animation to go with it, so the pose left by the previous press
    // must stay.
    Press(KeyCode::J, true);
    EXPECT_EQ(character->currentPose, "MissNote0");
}

} // namespace
