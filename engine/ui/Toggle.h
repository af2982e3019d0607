#pragma once
// A check box or tab: a click flips isOn (unless its group keeps it on) and raises
// onValueChanged; its graphic (the check mark) is shown only while it is on.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

/// An on/off widget.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ENGINE_COMPONENT(Toggle)

    UiEvent<bool> onValueChanged; ///< the new value, on every change

    /// True when it is on.
    bool isOn() const { return isOn_; }
    /// Turns it on or off, raising onValueChanged on a change (and turning its group's others off).
    void SetIsOn(bool value);
    /// The same without onValueChanged (the group's others still turn off, silently).
    void SetIsOnWithoutNotify(bool value);
    /// The group it belongs to, or null.
    ToggleGroup* group() const { return group_.Get(); }
    /// Puts it in a group (or none).
    void SetGroup(ToggleGroup* group);
    /// The graphic shown while it is on, or null.
    Graphic* graphic() const;
    /// Sets the graphic shown while it is on.
    void SetGraphic(Graphic* graphic);

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Component> graphic_;
};

} // namespace engine::ui
