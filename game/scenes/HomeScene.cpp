#include "game/scenes/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/SceneNames.h"

namespace game {

void RegisterHomeScene() {
    engine::SceneManager::Register(SCENE_HOME,
                                   [](engine::Scene&) { engine::GameObject::Create("HomeController"); });
}

} // namespace game
