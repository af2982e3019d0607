// GameController: which HUD pieces the display settings let through
//   RefreshHudVisibility
//
// The HUD itself only knows its pieces as objects; the controller knows which of them carries
// the health bar or the song's time bar, so the settings' rule is applied here.

#include "engine/debug/Log.h"
#include "game/core/settings/SettingController.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/MusicTimeBar.h"
#include "game/presentation/GameUI.h"

namespace game {

void GameController::RefreshHudVisibility() {
    GameUI* ui = gameUI.Get();
    if (!ui) return;
    // While a stage animation runs the HUD stays hidden; its end refreshes it.
    if (animationRoutine) return;
    const bool hud = SettingController::IsShowHUD();
    const engine::GameObject* info = ui->textInfo ? ui->textInfo->gameObject() : nullptr;
    for (const auto& piece : ui->listStartGame) {
        engine::GameObject* object = piece.Get();
        if (!object) continue;
        bool shown = true;
        if (object == info)
            shown = hud && !isTwoRallekMode;
        else if (object->GetComponentInChildren<HealthBar>(true))
            shown = hud;
        else if (object->GetComponentInChildren<MusicTimeBar>(true))
            shown = SettingController::IsShowSongLengthStatus();
        object->SetActive(shown);
    }
    ENGINE_LOG_INFO("hud: refreshed, HUD {}, song length {}", hud ? "on" : "off",
                    SettingController::IsShowSongLengthStatus() ? "on" : "off");
}

} // namespace game
