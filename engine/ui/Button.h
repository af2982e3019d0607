#pragma once
// A button: a click (down and up on it, not taken by a drag) runs its onClick listeners while it
// is interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

/// A pressable button.
class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_COMPONENT(Button)

    UiEvent<> onClick; ///< runs on each click

    /// Clicks it from code (nothing when not interactable).
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine::ui
