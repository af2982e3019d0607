#include "game/scenes/GameScenes.h"

#include "game/scenes/GameResultScene.h"
#include "game/scenes/HomeScene.h"

namespace game {
void RegisterGameScenes() {
    RegisterHomeScene();
    RegisterGameResultScene();
}
} // namespace game
