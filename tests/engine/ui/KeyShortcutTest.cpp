#include "engine/ui/KeyShortcut.h"

#include "UiFixture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

#include <SDL.h>
#include <memory>

using namespace engine;
using namespace engine::ui;

namespace {

class KeyShortcutTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Button* send = MakeButton(canvas, {100, 200, 300, 100}, &presses, "send");
        KeyShortcut::Mark(send->gameObject(), KeyShortcut::Role::DEFAULT);
        auto* box = MakeImage(canvas, {100, 600, 400, 80}, Color::White(), "message");
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = MakeStretched(box, "text")->AddComponent<Text>();
    }
    // A key's press and release as the keyboard makes them, one frame apart.
    void Key(input::KeyCode key) {
        auto script = std::make_shared<input::ScriptedInput>();
        script->Key(input::ScriptedInput::When::Frame(1), key, true);
        script->Key(input::ScriptedInput::When::Frame(2), key, false);
        script->Play();
        Frames(4);
    }
    InputField* field = nullptr;
    int presses = 0;
};

// A message typed into a field keeps its spaces, and the Return that ends the edit is the field's:
// neither presses the screen's default button; once the edit is over the keys press it again.
TEST_F(KeyShortcutTest, KeysTypedIntoAFieldPressNoButton) {
    Key(input::KeyCode::Space);
    EXPECT_EQ(presses, 1) << "nothing typed: Space presses the default button";

    Tap({300, 640});
    ASSERT_TRUE(field->isFocused());
    TextInput::PushText("the first song was fun");
    Key(input::KeyCode::Space);
    EXPECT_EQ(presses, 1) << "a space typed into the message";

    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    TextInput::Feed(enter);
    Key(input::KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(presses, 1) << "the Return that ended the edit";

    Key(input::KeyCode::Return);
    EXPECT_EQ(presses, 2);
}

} // namespace
