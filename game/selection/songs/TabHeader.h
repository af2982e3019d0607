#pragma once
// A tab of a strip: it looks active or not, and making one active makes the strip's other tabs
// inactive; its caption is white while inactive and the game's accent colour while active. Also
// used for a single on/off mark (the favourite star) without a strip.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Text;
}

namespace game {

class TabController;

/// One tab.
class TabHeader : public engine::Component {
public:
    ENGINE_COMPONENT(TabHeader)

    /// Shown while active / while inactive (either may be missing).
    engine::Ref<engine::GameObject> activeLook, inactiveLook;
    /// The caption.
    engine::Ref<engine::ui::Text> label;
    /// The strip it belongs to, or none.
    engine::Ref<TabController> controller;
    /// Runs when a touch makes it the active tab.
    std::function<void()> onSelected;

    bool isActive() const { return active_; }
    /// Sets the look; making it active deactivates the strip's other tabs.
    void setActive(bool value);
    /// The tab's button: becomes active and runs onSelected.
    void Select();
    /// Without a strip set, takes the one among its parents.
    void Start() override;

private:
    bool active_ = false;
};

/// A strip of tabs.
class TabController : public engine::Component {
public:
    ENGINE_COMPONENT(TabController)
    std::vector<engine::Ref<TabHeader>> tabs;

    /// The strip's tabs: every TabHeader among its children, inactive ones included.
    void Init();
    /// Every tab inactive.
    void DisableAllTab();
    void Start() override { Init(); }
};

} // namespace game
