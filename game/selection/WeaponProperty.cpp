#include "game/selection/WeaponProperty.h"

#include "engine/ui/RectTransform.h"

namespace game {

void WeaponProperty::Place(engine::Transform& picture, float unitsToLocal) const {
    const engine::Vec3 at{offsetPosition.x * unitsToLocal, offsetPosition.y * unitsToLocal,
                          offsetPosition.z * unitsToLocal};
    // A picture on a canvas is laid out by its rectangle, which would undo a move of its transform.
    if (auto* rect = picture.gameObject()->GetComponent<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({at.x, at.y});
    else
        picture.SetLocalPosition(at);
    picture.SetLocalEulerAngles(offsetRotation);
    picture.SetLocalScale({scale * offsetScale.x, scale * offsetScale.y, scale * offsetScale.z});
}

} // namespace game
