#pragma once
// An on/off toggle over one stored int (1 on, 0 off, on when nothing is stored): it shows one of
// two objects for the state and switches the menu sound manager's music with it, so a toggle over
// "Sound" and the sound manager always agree.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

/// A stored on/off switch.
class Setting : public engine::Component {
public:
    ENGINE_COMPONENT(Setting)

    /// The preference key.
    std::string settingName;
    /// Shown while on, while off.
    engine::Ref<engine::GameObject> on, off;
    bool isOn = true;

    /// Reads the stored state and shows it.
    void Awake() override;
    /// Inverts the state, shows and stores it, and switches the sound manager's music.
    void ChangeSetting();

private:
    void Show();
};

} // namespace game
