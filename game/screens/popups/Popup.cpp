/*
 * Moves a popup by copying a marker's anchored position onto its own rectangle in one step; an
 * unset marker leaves it in place while isShown still changes.
 */
#include "game/screens/popups/Popup.h"

namespace game {

void Popup::init() {
    rectTransform = engine::ui::RectTransform::Ensure(gameObject());
    // Start comes through here too, so a popup shown before Start loses its flag unless the
    // subclass restores it.
    isShown = false;
}

void Popup::Start() {
    if (!popup) popup = gameObject();
    init();
}

void Popup::showPopup() {
    engine::GameObject* target = popup ? popup.Get() : gameObject();
    if (!target->activeSelf()) target->SetActive(true);
    if (showPos) {
        const engine::Vec2 at = showPos->anchoredPosition();
        MoveGuiElement(at.x, at.y);
    }
    isShown = true;
}

void Popup::hidePopup() {
    if (hidePos) {
        const engine::Vec2 at = hidePos->anchoredPosition();
        MoveGuiElement(at.x, at.y);
    }
    isShown = false;
}

engine::Routine Popup::ReShow() {
    hidePopup();
    co_await engine::Seconds{0.2f};
    showPopup();
}

void Popup::MoveGuiElement(float x, float y) {
    // showPopup can run before init has set the rectangle.
    if (!rectTransform) rectTransform = engine::ui::RectTransform::Ensure(gameObject());
    rectTransform->SetAnchoredPosition({x, y});
}

} // namespace game
