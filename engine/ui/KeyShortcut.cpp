#include "engine/ui/KeyShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {
std::uint64_t nextShown = 1;
// One key press presses one button, even when it brings up another marked one in the same frame.
std::int64_t pressedInFrame[2] = {-1, -1};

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
    return button && gameObject()->activeInHierarchy() && button->IsInteractable();
}

void KeyShortcut::Update() {
    if (!PressedFor(role) || !CanPress()) return;
    std::int64_t& pressed = pressedInFrame[role == Role::BACK ? 1 : 0];
    if (pressed == Time::frameCount()) return;
    // Only the focused mark of this role presses: every other one stands aside.
    for (const KeyShortcut* other : FindObjectsOfType<KeyShortcut>())
        if (other != this && other->role == role && other->shownAt_ > shownAt_ && other->CanPress()) return;
    pressed = Time::frameCount();
    gameObject()->GetComponent<Button>()->Press();
}

} // namespace engine::ui
