#pragma once
// A one-line text field. Pressing it selects it and focuses it: keyboard edits (TextInput) then
// go to it, typed characters are added at the end (control characters are dropped, and past the
// character limit nothing more is taken), Backspace removes the last character, and Return or
// Escape finishes. Pressing anything else, or DeactivateInputField, finishes too; finishing raises
// onEndEdit. Every change of the text raises onValueChanged. Its text component shows the text,
// and the placeholder shows while the text is empty.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace engine::ui {

class Graphic;
class Text;

/// A text box.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    ENGINE_COMPONENT(InputField)

    Ref<Text> textComponent;             ///< shows the text
    int characterLimit = 0;              ///< characters (not bytes) at most; 0 for no limit
    UiEvent<std::string> onValueChanged; ///< the new text, on every change
    UiEvent<std::string> onEndEdit;      ///< the text, when editing finishes

    /// The text (UTF-8).
    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the character limit), raising onValueChanged on a change.
    void SetText(std::string value);
    /// The same without onValueChanged.
    void SetTextWithoutNotify(std::string value);
    /// The graphic shown while the text is empty, or null.
    Graphic* placeholder() const;
    /// Sets the graphic shown while the text is empty.
    void SetPlaceholder(Graphic* graphic);
    /// True while keyboard edits go to it.
    bool isFocused() const { return focused_; }
    /// Selects and focuses it (when interactable).
    void ActivateInputField();
    /// Finishes editing (raising onEndEdit) and gives up the selection.
    void DeactivateInputField();
    /// Applies one keyboard edit (the event system calls it while it is focused).
    void ApplyEdit(const TextEdit& edit);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Set(std::string value, bool notify);
    void UpdateDisplay();

    std::string text_;
    Ref<Component> placeholder_;
    bool focused_ = false;
};

} // namespace engine::ui
