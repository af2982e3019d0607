#pragma once
// The base of the slide-in popups: a popup moves between a hidden and a shown position (two
// rectangles of the scene mark them). Hidden, it stays active out of the way; shown, it is active
// at its place.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A popup that slides between two places.
class Popup : public engine::Component {
public:
    ENGINE_COMPONENT(Popup)

    /// Their anchored positions are the hidden and the shown place.
    engine::Ref<engine::ui::RectTransform> hidePos, showPos;
    /// The object shown (the popup's own when unset).
    engine::Ref<engine::GameObject> popup;
    /// The popup's own rectangle, the one that moves.
    engine::Ref<engine::ui::RectTransform> rectTransform;
    bool isShown = false;

    /// Takes the own rectangle; not shown.
    void init();
    /// Activates the popup when it is not, and moves it to the shown place.
    void showPopup();
    /// Moves it to the hidden place; it stays active.
    void hidePopup();
    /// Hides, waits 0.2 s, shows again.
    engine::Routine ReShow();
    /// Puts the rectangle at (x, y).
    void MoveGuiElement(float x, float y);
    bool isShow() const { return isShown; }

    /// The own object stands in for an unset popup; then init.
    void Start() override;
};

} // namespace game
