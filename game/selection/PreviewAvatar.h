#pragma once
// The flat avatar a picker shows instead of a preview: the item's icon on an image, with the
// preview parent hidden; or the preview parent again, with the avatar hidden.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

/// Shows the icon (aspect kept) and hides the preview parent.
void ShowPreviewAvatar(const engine::Ref<engine::ui::Image>& avatar,
                       const engine::Ref<engine::GameObject>& preview, const std::string& icon);
/// Hides the avatar and shows the preview parent.
void HidePreviewAvatar(const engine::Ref<engine::ui::Image>& avatar,
                       const engine::Ref<engine::GameObject>& preview);

} // namespace game
