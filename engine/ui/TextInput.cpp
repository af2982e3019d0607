/*
 * Turns SDL text and key events into edits on one process-wide queue, which TakeEdits empties in
 * arrival order. Feed decides which events matter and passes them to the same Push methods that
 * direct callers use. The active flag is kept apart from the queue, so switching it neither adds
 * nor drops edits.
 */
#include "engine/ui/TextInput.h"

#include <SDL.h>

namespace engine::ui {

namespace {
std::vector<TextEdit>& Queue() {
    static std::vector<TextEdit> queue;
    return queue;
}
bool gActive = false;
} // namespace

void TextInput::Feed(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        // SDL ends the text with a zero byte inside its fixed buffer.
        const char* text = event.text.text;
        // The size bound ends the scan at the buffer's edge even if no zero byte turns up.
        std::size_t n = 0;
        while (n < sizeof(event.text.text) && text[n] != '\0') ++n;
        if (n > 0) PushText(std::string(text, n));
        return;
    }
    if (event.type != SDL_KEYDOWN) return;
    switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_BACKSPACE:
        PushBackspace();
        break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        PushSubmit();
        break;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        PushCancel();
        break;
    default:
        break;
    }
}

void TextInput::PushText(std::string utf8) {
    if (!utf8.empty()) Queue().push_back({TextEdit::Kind::TEXT, std::move(utf8)});
}

void TextInput::PushBackspace() {
    Queue().push_back({TextEdit::Kind::BACKSPACE, {}});
}

void TextInput::PushSubmit() {
    Queue().push_back({TextEdit::Kind::SUBMIT, {}});
}

void TextInput::PushCancel() {
    Queue().push_back({TextEdit::Kind::CANCEL, {}});
}

std::vector<TextEdit> TextInput::TakeEdits() {
    std::vector<TextEdit> out;
    // The swap leaves the queue empty, so edits pushed while the caller works through the result
    // wait for the next take.
    out.swap(Queue());
    return out;
}

void TextInput::Clear() {
    Queue().clear();
}

void TextInput::SetActive(bool active) {
    if (active == gActive) return;
    // Set ahead of the video check, so isActive gives the same answer without a video device.
    gActive = active;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool TextInput::isActive() {
    return gActive;
}

} // namespace engine::ui
