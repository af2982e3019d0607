/*
 * Switches a picker between a flat icon and its preview area, each call hiding one side and
 * showing the other.
 */
#include "game/selection/PreviewAvatar.h"

#include "engine/core/GameObject.h"
#include "game/selection/IconSprite.h"

namespace game {

void ShowPreviewAvatar(const engine::Ref<engine::ui::Image>& avatar,
                       const engine::Ref<engine::GameObject>& preview, const std::string& icon) {
    if (engine::GameObject* show = preview.Get()) show->SetActive(false);
    engine::ui::Image* image = avatar.Get();
    // The preview is already hidden here, so a missing image leaves neither side on screen.
    if (!image) return;
    image->sprite = IconSprite(icon);
    image->preserveAspect = true;
    image->gameObject()->SetActive(true);
}

void HidePreviewAvatar(const engine::Ref<engine::ui::Image>& avatar,
                       const engine::Ref<engine::GameObject>& preview) {
    if (engine::ui::Image* image = avatar.Get()) image->gameObject()->SetActive(false);
    if (engine::GameObject* show = preview.Get()) show->SetActive(true);
}

} // namespace game
