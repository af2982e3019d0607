#include "game/progression/rewards/LoginBonusController.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/rewards/LoginBonusPopup.h"

namespace game {

void LoginBonusController::Start() {
    currentLoginBonus.reset();
    if (GameConfig::IS_LOGIN_BONUS_ENABLED >= 1) {
        if (!loginBonusCollection) loginBonusCollection = LoginBonusCollection::LoadPackaged();
        const auto open = loginBonusCollection ? loginBonusCollection->GetAvailableLoginBonuses()
                                               : std::vector<LoginBonusMaster>{};
        if (!open.empty()) {
            currentLoginBonus = open.front();
            CalculateLoginBonusReward();
            // By itself only on the mode-select screen, as the gacha does: a popup over the song
            // list of a screen the player came to for a song would be in the way.
            const engine::Scene* active = engine::SceneManager::GetActiveScene();
            const bool onModeSelect = active && active->name() == SceneNames::SCENE_MODE_SELECT();
            if (onModeSelect && !PlayerDataStore::IsLoginBonusShown &&
                currentLoginBonus->HasRewardToClaim()) {
                ShowLoginBonusPopup();
                PlayerDataStore::IsLoginBonusShown = true;
            }
        }
    }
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
