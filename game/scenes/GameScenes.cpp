#include "game/scenes/GameScenes.h"

#include "game/scenes/GameResultScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/TestCardScene.h"
#include "game/scenes/TutorialDialogs.h"

namespace game {
void RegisterGameScenes() {
    RegisterHomeScene();
    RegisterGameScene();
    RegisterGameResultScene();
    RegisterTestCardScene();
    RegisterTutorialDialogs();
}
} // namespace game
