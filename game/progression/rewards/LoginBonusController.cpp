/*
 * Start chooses the first open bonus, counts today for it and only then looks for a day to claim,
 * so the claim check follows the updated count. The popup receives the chosen bonus as an
 * argument, and the other two methods do nothing until Start has chosen one.
 */
#include "game/progression/rewards/LoginBonusController.h"

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/rewards/LoginBonusPopup.h"

namespace game {

void LoginBonusController::Start() {
    currentLoginBonus.reset();
    // Any value of 1 or more turns the feature on. At 0 the bonus reset above stays empty, which
    // also hides the button below.
    if (GameConfig::IS_LOGIN_BONUS_ENABLED >= 1) {
        if (!loginBonusCollection) loginBonusCollection = LoginBonusCollection::LoadPackaged();
        const auto open = loginBonusCollection ? loginBonusCollection->GetAvailableLoginBonuses()
                                               : std::vector<LoginBonusMaster>{};
        if (!open.empty()) {
            currentLoginBonus = open.front();
            CalculateLoginBonusReward();
            // Once per run, on whichever screen with this controller starts first.
            if (!PlayerDataStore::IsLoginBonusShown && currentLoginBonus->HasRewardToClaim()) {
                ENGINE_LOG_INFO("login bonus {}: a day to claim, the popup opens", currentLoginBonus->id);
                ShowLoginBonusPopup();
                PlayerDataStore::IsLoginBonusShown = true;
            }
        }
    }
    // Reached on each path through Start, so a button left visible in the scene is hidden when no
    // bonus is open.
    if (auto* b = btnLoginBonus.Get()) b->SetActive(currentLoginBonus.has_value());
}

void LoginBonusController::CalculateLoginBonusReward() {
    if (!currentLoginBonus) return;
    const int days = CalculateLoginBonusDays(currentLoginBonus->id);
    ENGINE_LOG_INFO("login bonus {}: {} days", currentLoginBonus->id, days);
}

void LoginBonusController::ShowLoginBonusPopup() {
    if (!currentLoginBonus) return;
    if (LoginBonusPopup* popup = loginBonusPopup.Get()) popup->Show(*currentLoginBonus);
}

} // namespace game
