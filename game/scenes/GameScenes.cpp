#include "game/scenes/GameScenes.h"

#include "game/presentation/Character.h"
#include "game/scenes/GameResultScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/SettingsScenes.h"
#include "game/scenes/TestCardScene.h"
#include "game/scenes/TutorialDialogs.h"

namespace game {
void RegisterGameScenes() {
    // Stage templates name their characters by this type; the stage itself only knows Singer.
    Character::RegisterComponentType();
    RegisterHomeScene();
    RegisterGameScene();
    RegisterGameResultScene();
    RegisterTestCardScene();
    RegisterTutorialDialogs();
    RegisterSettingsScenes();
}
} // namespace game
