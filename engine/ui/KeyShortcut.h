#pragma once
// The desktop form of a tap on a screen's main buttons: Return or Space presses the button marked
// as its screen's default, Escape the one that goes back. Of the marked buttons that could take a
// tap now, the one shown last has the focus, so a popup's button wins over the screen beneath it;
// a button that something drawn above it hides from taps is hidden from its key as well.

#include "engine/core/Component.h"

#include <cstdint>

namespace engine::ui {

/// Marks the Button on its object as the default or the back button of what is on screen.
class KeyShortcut : public Component {
public:
    ENGINE_COMPONENT(KeyShortcut)

    enum class Role { DEFAULT, BACK };
    Role role = Role::DEFAULT;

    /// Adds the mark to a button's object.
    static KeyShortcut* Mark(GameObject* button, Role role);

    void OnEnable() override;
    void Update() override;

private:
    bool CanPress() const;
    std::uint64_t shownAt_ = 0;
};

} // namespace engine::ui
