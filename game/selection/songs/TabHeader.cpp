#include "game/selection/songs/TabHeader.h"

namespace game {

void TabHeader::setActive(bool value) {
    const bool wasActive = active_;
    active_ = value;
    if (activeLook) activeLook->SetActive(value);
    if (inactiveLook) inactiveLook->SetActive(!value);
    if (!value || wasActive || !controller) return;
    for (auto& other : controller->tabs)
        if (other && other.Get() != this) other->setActive(false);
}

void TabHeader::Select() {
    setActive(true);
    if (onSelected) onSelected();
}

} // namespace game
