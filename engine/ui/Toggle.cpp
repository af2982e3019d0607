/*
 * Holds one on/off state that changes only in Set, which applies the group's last-on rule, stores
 * the value, has the group turn the others off, updates the graphic and then raises the event.
 * Clicks and both public setters end up there.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

Graphic* Toggle::graphic() const {
    return dynamic_cast<Graphic*>(graphic_.Get());
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g ? &g->graphicComponent() : nullptr;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Component* c = graphic_.Get()) c->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get(); old && old != g) old->UnregisterToggle(this);
    // The group lists only toggles that point back at it, so this comes before registering and
    // notifying.
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    // The last toggle on stays on unless the group lets it go (SetAllTogglesOff is the way out).
    if (!value && g && !g->allowSwitchOff && g->AnyTogglesOn() && g->ActiveToggles().size() == 1 &&
        isActiveAndEnabled())
        return;
    // Stored before the group is told: with A on and B turning on, the group counts two, so the
    // last-on rule lets A go off.
    isOn_ = value;
    if (isOn_ && g) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    // Last, because a listener may destroy this toggle.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

} // namespace engine::ui
