/*
 * Keeps a list of the gachas running at the last refresh and lets the button and the automatic
 * opening work from it. ShowButton rebuilds that list at start and again when the remote
 * configuration loads. The click and TryAutoOpenGacha both go through OpenGachaPopup, which finds
 * or makes the popup and hands the gacha to it.
 */
#include "game/progression/rewards/GachaController.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/services/GameClock.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/progression/rewards/GachaPopup.h"

namespace game {

void GachaController::Start() {
    ShowButton();
    if (RemoteConfig* remote = RemoteConfig::ins.Get()) {
        // On a first launch the switch is still the default when home opens: the button follows
        // the value the configuration brings.
        engine::Ref<GachaController> self(this);
        // The callback holds a Ref and tests it before use, because the signal belongs to
        // RemoteConfig and may fire when this component is gone.
        listener_ = remote->onRemoteConfigLoad.Connect([self] {
            if (GachaController* gacha = self.Get()) gacha->ShowButton();
        });
        // Tells OnDestroy that listener_ holds a real connection; without it the default 0 would
        // be passed to Disconnect.
        listening_ = true;
    }
    // Has to follow ShowButton, which fills the list this call reads.
    TryAutoOpenGacha();
}

void GachaController::OnDestroy() {
    if (RemoteConfig* remote = RemoteConfig::ins.Get(); remote && listening_)
        remote->onRemoteConfigLoad.Disconnect(listener_);
}

void GachaController::ShowButton() {
    // Emptied first, so that with the feature off or no collection loaded the list stays empty and
    // the button is hidden.
    availableGachas.clear();
    if (GameConfig::GACHA_SYSTEM_ENABLE > 0) {
        // Loaded once and then kept; after a failed load the pointer is still null, so the next
        // call tries again.
        if (!listGachasCollection) listGachasCollection = GachaMasterCollection::LoadPackaged();
        if (listGachasCollection)
            availableGachas = listGachasCollection->GetAvailableGachaMasters(GameClock::GetNow());
    }
    if (auto* b = gachaButton.Get()) b->SetActive(!availableGachas.empty());
}

void GachaController::OnClickGachaButton() {
    if (GameConfig::GACHA_SYSTEM_ENABLE == 0) return;
    // An empty list ends here as well, not only a list of several.
    if (availableGachas.size() != 1) {
        ENGINE_LOG_ERROR("There are multi gacha opening, not support now! haha");
        return;
    }
    OpenGachaPopup(availableGachas.front());
}

GachaPopup* GachaController::OpenGachaPopup(const GachaMaster& gacha) {
    GachaPopup* popup = nullptr;
    // Matches by the id each popup copied when it was first opened; entries whose popup no longer
    // exists give null and are passed over.
    for (const auto& opened : openedPopups)
        if (GachaPopup* p = opened.Get(); p && p->gachaMaster.id == gacha.id) popup = p;
    if (!popup) {
        if (!makePopup) return nullptr;
        popup = makePopup(gameObject()->transform());
        if (!popup) return nullptr;
        openedPopups.emplace_back(popup);
    }
    ENGINE_LOG_INFO("gacha {} opened", gacha.id);
    popup->Open(gacha);
    return popup;
}

void GachaController::TryAutoOpenGacha() {
    if (GameConfig::GACHA_SYSTEM_ENABLE == 0) return;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active || active->name() != SceneNames::SCENE_MODE_SELECT()) return;
    for (const GachaMaster& gacha : availableGachas) {
        if (PlayerDataStore::IsGachaShown(gacha.id)) continue;
        if (PlayerDataStore::GetGachaItemCount(gacha.itemRequireId) >= gacha.numItemPerRound) {
            OpenGachaPopup(gacha);
            PlayerDataStore::SetGachaShown(gacha.id, 1);
        }
        // Leaves after the first gacha never shown, whether it opened or not. With a cost of 10
        // and 4 items held, nothing opens, later gachas are not tried, and the gacha stays
        // unmarked so that a later call can still open it.
        return;
    }
}

} // namespace game
