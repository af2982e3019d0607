#include "game/screens/settings/SettingsOverGame.h"

#include "game/gameplay/GameController.h"

namespace game {

bool SettingsOverGame::IsOpen() const {
    return root && root->activeSelf();
}

void SettingsOverGame::Show(engine::GameObject* page) {
    for (const engine::Ref<engine::GameObject>& p : {settingsPage, tapToBeatPage, noteTestPage})
        if (p && p.Get() != page) p->SetActive(false);
    if (page) page->SetActive(true);
    if (root) root->SetActive(page != nullptr);
    // Opened after the song (the latency advice), there is no pause to go back to.
    const GameController* gc = GameController::THIS.Get();
    const bool paused = gc && gc->gameState == GameState::PAUSE;
    if (pausePanel) pausePanel->SetActive(page == nullptr && paused);
}

} // namespace game
