#include "engine/ui/KeyShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::ui {
namespace {
std::uint64_t nextShown = 1;
// One key press presses one button, even when it brings up another marked one in the same frame.
std::int64_t pressedInFrame[2] = {-1, -1};
// The last frame in which a text field took the keyboard.
std::int64_t typingFrame = -2;

// Keys typed into a text field are the field's: a space in a message or the Return that ends the
// edit never presses a button as well.
bool KeyboardIsTyping() {
    const std::int64_t frame = Time::frameCount();
    if (TextInput::isActive()) typingFrame = frame;
    return typingFrame >= frame - 1;
}

bool PressedFor(KeyShortcut::Role role) {
    using input::Input;
    using input::KeyCode;
    if (role == KeyShortcut::Role::BACK) return Input::GetKeyDown(KeyCode::Escape);
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
}
} // namespace

KeyShortcut* KeyShortcut::Mark(GameObject* button, Role role) {
    if (!button) return nullptr;
    auto* mark = button->AddComponent<KeyShortcut>();
    mark->role = role;
    return mark;
}

void KeyShortcut::OnEnable() {
    shownAt_ = nextShown++;
}

bool KeyShortcut::CanPress() const {
    const Button* button = gameObject()->GetComponent<Button>();
    if (!button || !gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
    // The key stands for a tap, so it reaches only a button a tap at its centre would: a popup or
    // panel drawn over it takes the key as it takes the finger.
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return false;
    GameObject* hit = RaycastUi(rect->GetScreenRect().Center()).gameObject;
    return GetEventHandler<IPointerClickHandler>(hit) == gameObject();
}

void KeyShortcut::Update() {
    const bool typing = KeyboardIsTyping(); // each frame, so that the frame an edit ends is known
    if (!PressedFor(role) || typing || !CanPress()) return;
    std::int64_t& pressed = pressedInFrame[role == Role::BACK ? 1 : 0];
    if (pressed == Time::frameCount()) return;
    // Only the focused mark of this role presses: every other one stands aside.
    for (const KeyShortcut* other : FindObjectsOfType<KeyShortcut>())
        if (other != this && other->role == role && other->shownAt_ > shownAt_ && other->CanPress()) return;
    pressed = Time::frameCount();
    gameObject()->GetComponent<Button>()->Press();
}

} // namespace engine::ui
