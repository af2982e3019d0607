#pragma once
// The voice toggle of a previewed character: flips the skin's stored voice switch and shows which
// way it stands.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/presentation/skins/CharacterResource.h"

#include <memory>

namespace game {

/// The voice on/off button.
class CharacterVoiceButton : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterVoiceButton)

    engine::Ref<engine::GameObject> gEnable, gDisable;

    /// Controls this resource's voice from now on.
    void Enable(std::shared_ptr<const CharacterResource> resource);
    /// The button: flips the voice.
    void OnTogged();
    /// The resource controlled, or null.
    const CharacterResource* Resource() const { return resource_.get(); }

private:
    void ShowState();
    std::shared_ptr<const CharacterResource> resource_;
};

} // namespace game
