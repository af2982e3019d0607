#pragma once
// Gives a button its click sound: the plain, confirming or cancelling effect.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <string_view>

namespace game {

/// The three button sounds, named after their effects.
enum class ButtonSoundType : std::int32_t { se_bt = 0, se_bt_ok = 1, se_bt_cancel = 2 };

/// Plays its type's sound effect on every click of the button on its object.
class ButtonSound : public engine::Component {
public:
    ENGINE_COMPONENT(ButtonSound)

    ButtonSoundType buttonType = ButtonSoundType::se_bt;
    engine::Ref<engine::ui::Button> button;

    /// The effect's name: "se_bt", "se_bt_ok" or "se_bt_cancel".
    static std::string_view SoundName(ButtonSoundType type);

    void Start() override;
};

} // namespace game
