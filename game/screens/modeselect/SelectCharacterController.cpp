#include "game/screens/modeselect/SelectCharacterController.h"

#include "game/presentation/flow/SceneLoading.h"
#include "game/selection/ListCharacterController.h"
#include "game/songs/LevelController.h"

namespace game {

void SelectCharacterController::Start() {
    SceneController::Start();
    LevelController::Instance()->SetGameMode(GameMode::CharacterTest);
    SceneLoading::Instance()->EndLoading();
    if (ListCharacterController* list = listCharacterController.Get()) list->LoadListCharacter();
}

void SelectCharacterController::OnBackButtonClick() {
    LevelController::Instance()->QuitEventMode();
    // Mode select would otherwise reopen this list, which it remembers as its sub-screen.
    OnCloseSubScreen();
    LoadScene(SCENE_MODE_SELECT());
}

} // namespace game
