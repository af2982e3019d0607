/*
 * Drives a text field through taps and the text input queue, and checks its text, its focus and
 * the events it sends. Text is queued first and reaches the focused field during the next frame,
 * so the tests run a frame before they look. The fixture records each changed text and each
 * finished edit in order, which lets the tests count events as well as compare contents.
 */
#include "engine/ui/InputField.h"

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

#include <SDL.h>
#include <cstring>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class InputFieldTest : public uitest::UiTest {
protected:
    // The base set-up comes first because it makes the canvas used here. The field's centre is
    // (300, 640), the point that the tests tap to focus it.
    void SetUp() override {
        UiTest::SetUp();
        auto* image = MakeImage(canvas, {100, 600, 400, 80}, Color::White(), "search");
        field = image->gameObject()->AddComponent<InputField>();
        field->textComponent = MakeStretched(image, "text")->AddComponent<Text>();
        placeholder = MakeStretched(image, "placeholder")->AddComponent<Text>();
        placeholder->SetText("Search...");
        field->SetPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](std::string t) { changes.push_back(std::move(t)); });
        field->onEndEdit.AddListener([this](std::string t) { ended.push_back(std::move(t)); });
    }
    // The event starts zeroed and the copy leaves the last byte alone, so the text is always
    // terminated.
    static SDL_Event TextEvent(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        return e;
    }
    InputField* field = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingIntoAFocusedFieldWithACharacterLimit) {
    // This text is lost, not kept for the field that gets the focus later.
    TextInput::PushText("ignored"); // nothing is focused yet
    Frames(1);
    EXPECT_EQ(field->text(), "");

    Tap({300, 640});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(TextInput::isActive());
    field->characterLimit = 5;
    TextInput::Feed(TextEvent("h\xC3\xA9l")); // "hél": three characters, four bytes
    TextInput::PushText("lo w\xC3\xB6rld");   // only two more fit
    Frames(1);
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    EXPECT_EQ(field->textComponent->text(), "h\xC3\xA9llo");
    EXPECT_FALSE(placeholder->enabled());
    // One event for each piece of text that changed the field, not one for each character or
    // frame.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], "h\xC3\xA9l");

    TextInput::PushText("x"); // full: no change, no event
    TextInput::PushBackspace();
    TextInput::PushBackspace();
    TextInput::PushBackspace();
    TextInput::PushBackspace();    // takes the two-byte character whole
    TextInput::PushText("a\tb\n"); // control characters are dropped
    Frames(1);
    EXPECT_EQ(field->text(), "hab");
    // The two from before, four backspaces and the last insertion; the refused x adds none.
    EXPECT_EQ(changes.size(), 7u);

    // Return finishes the edit.
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    TextInput::Feed(enter);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextInput::isActive());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "hab");
    TextInput::PushText("zzz");
    Frames(1);
    EXPECT_EQ(field->text(), "hab");
}

// A single tap on the button both clicks it and ends the field's edit. Text set from code obeys
// the character limit as typed text does.
TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndTextIsCutToTheLimit) {
    int clicks = 0;
    MakeButton(canvas, {100, 100, 200, 100}, &clicks);
    Tap({300, 640});
    TextInput::PushText("abc");
    Frames(1);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "abc");

    field->characterLimit = 2;
    field->SetText("wxyz");
    EXPECT_EQ(field->text(), "wx");
    field->SetTextWithoutNotify("");
    Frames(1);
    EXPECT_TRUE(placeholder->enabled());
    // The listener got the text already cut, and the silent clearing after it added no event.
    EXPECT_EQ(changes.back(), "wx");

    field->interactable = false;
    Tap({300, 640});
    EXPECT_FALSE(field->isFocused());
}

} // namespace
