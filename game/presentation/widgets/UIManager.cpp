/*
 * Closes the menu by its animator's "Close" trigger and shows the game's interface at once,
 * without waiting for the animation.
 */
#include "game/presentation/widgets/UIManager.h"

namespace game {

void UIManager::CloseMenu() {
    if (auto* animator = menuAnim.Get(); animator && animator->HasParameter("Close"))
        animator->SetTrigger("Close");
    if (auto* ui = gameUI.Get()) ui->SetActive(true);
}

} // namespace game
