/*
 * Runs the base scene's start-up first, then closes the loading screen.
 */
#include "game/screens/MenuSceneController.h"

#include "game/presentation/flow/SceneLoading.h"

namespace game {

void MenuSceneController::Start() {
    SceneController::Start();
    SceneLoading::Instance()->EndLoading();
}

} // namespace game
