/*
 * Switches a tab's look and keeps one tab active in a strip. The strip's Init gathers the tabs and
 * gives each a reference to the strip, and setActive uses that reference to turn the others off. A
 * tab without a strip just changes its own look.
 */
#include "game/selection/songs/TabHeader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"

namespace game {

void TabHeader::setActive(bool value) {
    const bool wasActive = active_;
    active_ = value;
    if (activeLook) activeLook->SetActive(value);
    if (inactiveLook) inactiveLook->SetActive(!value);
    if (label) {
        const ConfigColor& accent = GameConfig::MAIN_COLOR;
        label->color = value ? engine::Color{accent.r, accent.g, accent.b, accent.a} : engine::Color::White();
    }
    // The tabs turned off below come back here with false and stop, so the calls don't loop.
    // Activating an already active tab leaves the others untouched.
    if (!value || wasActive || !controller) return;
    for (auto& other : controller->tabs)
        if (other && other.Get() != this) other->setActive(false);
}

void TabHeader::Select() {
    setActive(true);
    if (onSelected) onSelected();
}

void TabHeader::Start() {
    if (controller) return;
    for (engine::Transform* up = transform()->parent(); up; up = up->parent())
        if (auto* strip = up->gameObject()->GetComponent<TabController>()) {
            controller = engine::Ref<TabController>(strip);
            return;
        }
}

void TabController::Init() {
    tabs.clear();
    for (TabHeader* tab : gameObject()->GetComponentsInChildren<TabHeader>(true)) {
        tab->controller = engine::Ref<TabController>(this);
        tabs.emplace_back(tab);
    }
}

void TabController::DisableAllTab() {
    for (auto& tab : tabs)
        if (tab) tab->setActive(false);
}

} // namespace game
