/*
 * Keeps the text as UTF-8 and edits it as code points. Programmatic changes and keyboard edits
 * both end in Set, which applies the limit, refreshes the display and notifies. Focus follows
 * selection: OnSelect turns keyboard input on, and DeactivateInputField is the single way out,
 * whether editing ends by key, by deselection or by disabling.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}
// The text cut to `limit` code points (0: no limit).
std::u32string Limited(std::u32string chars, int limit) {
    // Counts decoded code points, so a cut cannot split a UTF-8 sequence.
    if (limit > 0 && chars.size() > static_cast<std::size_t>(limit))
        chars.resize(static_cast<std::size_t>(limit));
    return chars;
}
} // namespace

Graphic* InputField::placeholder() const {
    // The reference is held as a Component; the dynamic cast crosses to the Graphic base beside
    // it.
    return dynamic_cast<Graphic*>(placeholder_.Get());
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic ? &graphic->graphicComponent() : nullptr;
    UpdateDisplay();
}

void InputField::SetText(std::string value) {
    Set(std::move(value), true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    Set(std::move(value), false);
}

void InputField::Set(std::string value, bool notify) {
    std::string next = text::EncodeUtf8(Limited(text::DecodeUtf8(value), characterLimit));
    // Compared after cutting: with a limit of 3 and "abc" stored, setting "abcd" changes nothing
    // and raises no event.
    if (next == text_) return;
    text_ = std::move(next);
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ApplyEdit(const TextEdit& edit) {
    if (!focused_) return;
    switch (edit.kind) {
    case TextEdit::Kind::TEXT: {
        std::u32string chars = text::DecodeUtf8(text_);
        for (char32_t c : text::DecodeUtf8(edit.text)) {
            if (characterLimit > 0 && chars.size() >= static_cast<std::size_t>(characterLimit)) break;
            if (!IsControl(c)) chars.push_back(c);
        }
        // One call for the whole edit, so pasting several characters raises onValueChanged once.
        Set(text::EncodeUtf8(chars), true);
        break;
    }
    case TextEdit::Kind::BACKSPACE: {
        std::u32string chars = text::DecodeUtf8(text_);
        if (chars.empty()) return;
        // Removes one code point, so a separately encoded combining accent goes before its base
        // letter.
        chars.pop_back();
        Set(text::EncodeUtf8(chars), true);
        break;
    }
    case TextEdit::Kind::SUBMIT:
    case TextEdit::Kind::CANCEL:
        DeactivateInputField();
        break;
    }
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    auto& events = EventSystem::Instance();
    if (events.currentSelectedGameObject() != gameObject())
        events.SetSelectedGameObject(gameObject());
    else
        OnSelect();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection is given up: if that leads back here through OnDeselect, the
    // check above returns and onEndEdit is not raised twice.
    focused_ = false;
    TextInput::SetActive(false);
    auto& events = EventSystem::Instance();
    if (events.currentSelectedGameObject() == gameObject()) events.SetSelectedGameObject(nullptr);
    // Raised last, so listeners already find the field unfocused.
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    TextInput::SetActive(true);
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateDisplay();
}

void InputField::OnDisable() {
    // Disabling a focused field therefore also raises onEndEdit and releases the keyboard.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::LateUpdate() {
    // textComponent is a public field without a setter, so a newly assigned one is picked up here.
    UpdateDisplay();
}

void InputField::UpdateDisplay() {
    // Writes only on a difference, so the call in each frame leaves a matching display untouched.
    if (Text* t = textComponent.Get(); t && t->text() != text_) t->SetText(text_);
    if (Component* p = placeholder_.Get(); p && p->enabled() != text_.empty()) p->SetEnabled(text_.empty());
}

} // namespace engine::ui
