// TextUtil: the scene-object clean-up that screens share.

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/text/TextUtil.h"

#include <algorithm>

namespace game {

void TextUtil::AttachWithUnitScale(engine::Transform* child, engine::Transform* parent) {
    if (!child || !parent) return;
    child->SetParent(parent, true);
    child->SetLocalScale({1, 1, 1});
}

void TextUtil::DestroyAllChildren(engine::GameObject* object) {
    if (!object) return;
    // A copy: destroying may reorder the children once the frame ends.
    const std::vector<engine::Transform*> children = object->transform()->children();
    for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}

void TextUtil::ClearButtonListeners(engine::ui::Button* button) {
    // Our scenes bind their listeners through the same list as run-time code, so one removal
    // switches off both kinds.
    if (button) button->onClick.RemoveAllListeners();
}

void TextUtil::DestroyOutermost(const std::vector<engine::GameObject*>& objects) {
    auto listed = [&](const engine::GameObject* go) {
        return std::find(objects.begin(), objects.end(), go) != objects.end();
    };
    for (std::size_t i = 0; i < objects.size(); ++i) {
        engine::GameObject* go = objects[i];
        if (std::find(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(i), go) !=
            objects.begin() + static_cast<std::ptrdiff_t>(i))
            continue; // two components on one object
        bool underListed = false;
        for (engine::Transform* up = go->transform()->parent(); up && !underListed; up = up->parent())
            underListed = listed(up->gameObject());
        if (!underListed) engine::Destroy(go);
    }
}

} // namespace game
