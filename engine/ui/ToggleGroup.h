#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off. Without
// allowSwitchOff the toggle that is on cannot be turned off by a click, and when the group starts
// with none on, its first toggle is turned on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::ui {

class Toggle;

/// A set of mutually exclusive toggles.
class ToggleGroup : public Component {
public:
    ENGINE_COMPONENT(ToggleGroup)

    bool allowSwitchOff = false; ///< the player may turn every toggle off

    /// Adds a toggle (once); Toggle::SetGroup calls it.
    void RegisterToggle(Toggle* toggle);
    /// Removes a toggle.
    void UnregisterToggle(Toggle* toggle);
    /// Turns every other toggle off; a toggle calls this when it turns on.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    /// True when one of its toggles is on.
    bool AnyTogglesOn() const;
    /// The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every toggle off (allowed even without allowSwitchOff).
    void SetAllTogglesOff(bool sendCallback = true);
    /// The registered toggles that still exist.
    std::vector<Toggle*> toggles() const;

    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine::ui
