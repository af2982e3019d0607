#pragma once
// Closes a menu panel over the game and brings the game's interface back.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/objects/Singleton.h"

namespace game {

/// A menu's close action.
class UIManager : public SingletonComponent<UIManager> {
public:
    ENGINE_COMPONENT(UIManager)

    engine::Ref<engine::GameObject> HUDPanel;
    engine::Ref<engine::anim::Animator> menuAnim;
    engine::Ref<engine::GameObject> gameUI;
    engine::Ref<engine::ui::Text> bestScoreText;

    /// Plays the menu's "Close" and shows the game's interface.
    void CloseMenu();
    /// Kept for the menus that call it; the HUD shows itself.
    void ShowHUD(bool) {}
};

} // namespace game
