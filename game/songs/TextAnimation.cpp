#include "game/songs/TextAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextLabel.h"

namespace game {

void TextAnimation::Play(const std::string& text) {
    if (auto* label = GetComponent<engine::TextLabel>()) label->SetText(text);
    gameObject()->SetActive(true);
}

} // namespace game
