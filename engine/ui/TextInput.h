#pragma once
// The keyboard's way into text fields. The window's SDL events go through Feed (the UI system
// hands it every event of the frame); tests and scripts push edits directly. Edits queue until
// the event system gives them, in order, to the focused text field; without one they are
// dropped. While a field is focused the platform's text input (on-screen keyboard, input method)
// is on.

#include <SDL_events.h>
#include <string>
#include <vector>

namespace engine::ui {

/// One keyboard edit.
struct TextEdit {
    enum class Kind {
        TEXT,      ///< characters typed (UTF-8)
        BACKSPACE, ///< delete the character before the caret
        SUBMIT,    ///< Return: finish editing
        CANCEL,    ///< Escape or the back key: finish editing
    };
    Kind kind = Kind::TEXT; ///< what the edit does
    std::string text;       ///< the characters of a TEXT edit
};

/// The queue of keyboard edits.
class TextInput {
public:
    /// Takes an SDL event: text input, and Backspace, Return and Escape key presses (repeats
    /// included, so a held Backspace keeps deleting). Other events are ignored.
    static void Feed(const SDL_Event& event);
    /// Queues typed characters (UTF-8).
    static void PushText(std::string utf8);
    /// Queues a Backspace.
    static void PushBackspace();
    /// Queues a Return.
    static void PushSubmit();
    /// Queues an Escape.
    static void PushCancel();
    /// Hands over and forgets the queued edits.
    static std::vector<TextEdit> TakeEdits();
    /// Forgets the queued edits.
    static void Clear();
    /// Turns the platform's text input on or off (nothing without a video device).
    static void SetActive(bool active);
    /// True while a field has turned the text input on.
    static bool isActive();
};

} // namespace engine::ui
