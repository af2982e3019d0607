/*
 * Gives a button its click effect: Start looks for the button on its own object when none was
 * assigned, then adds a listener that plays the effect for buttonType.
 */
#include "game/presentation/widgets/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "game/core/audio/AudioManager2.h"

namespace game {

std::string_view ButtonSound::SoundName(ButtonSoundType type) {
    switch (type) {
    case ButtonSoundType::se_bt_ok:
        return "se_bt_ok";
    case ButtonSoundType::se_bt_cancel:
        return "se_bt_cancel";
    case ButtonSoundType::se_bt:
        break;
    }
    return "se_bt";
}

void ButtonSound::Start() {
    if (!button) button = gameObject()->GetComponent<engine::ui::Button>();
    engine::ui::Button* target = button.Get();
    if (!target) return;
    const std::string_view name = SoundName(buttonType);
    // Both names are captured by value at Start, so a later change of buttonType leaves the sound
    // as it was.
    target->onClick.AddListener([name, button = gameObject()->name] {
        ENGINE_LOG_DEBUG("button '{}' sounds {}", button, name);
        AudioManager2::Instance()->PlaySFX(name);
    });
}

} // namespace game
