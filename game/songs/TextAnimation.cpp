#include "game/songs/TextAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextLabel.h"
#include "engine/text/TextRenderer.h"

namespace game {

void TextAnimation::Play(const std::string& text) {
    if (auto* label = GetComponent<engine::TextLabel>())
        label->SetText(text);
    else if (auto* world = GetComponent<engine::text::TextRenderer>())
        world->text = text;
    gameObject()->SetActive(true);
}

} // namespace game
