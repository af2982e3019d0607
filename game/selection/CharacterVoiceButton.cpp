/*
 * Flips the voice switch of the resource last handed to Enable and shows one of two objects to
 * match; without a resource a press does nothing and the off object shows.
 */
#include "game/selection/CharacterVoiceButton.h"

namespace game {

void CharacterVoiceButton::Enable(std::shared_ptr<const CharacterResource> resource) {
    resource_ = std::move(resource);
    ShowState();
}

void CharacterVoiceButton::OnTogged() {
    if (!resource_) return;
    resource_->SetVoiceEnabled(!resource_->IsVoiceEnabled());
    ShowState();
}

void CharacterVoiceButton::ShowState() {
    const bool on = resource_ && resource_->IsVoiceEnabled();
    if (engine::GameObject* g = gEnable.Get()) g->SetActive(on);
    if (engine::GameObject* g = gDisable.Get()) g->SetActive(!on);
}

} // namespace game
