/*
 * Builds a small scene for trying out one character: a camera, the character's template, a beat
 * source with the keyboard controller, and a label listing the keys. The character and the harness
 * are not linked here; they are just placed in the same scene.
 */
#include "game/scenes/TestCharacterScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/SceneBuilding.h"
#include "game/songs/BPMTick.h"
#include "game/tools/TestCharacterController.h"

namespace game {
namespace {
constexpr const char* CHARACTER = "chars/hero-night";

void BuildTestCharacter(engine::Scene&) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::gfx::Camera>();
    camera->orthographicSize = 5.7f;
    camera->backgroundColor = engine::Color(0.08f, 0.08f, 0.14f);

    // A template that is not found and one that gives no object both end in the error log. The
    // rest of the scene is still built, so it opens with the harness and the key list but no
    // character.
    auto templ = engine::res::Resources::Load<engine::res::Template>(CHARACTER);
    if (engine::GameObject* character = templ ? templ->Instantiate() : nullptr)
        character->transform()->SetPosition({0, -2.0f, 0});
    else
        ENGINE_LOG_ERROR("character harness: no character at '{}'", CHARACTER);

    engine::GameObject* harness = engine::GameObject::Create("Harness");
    // 100 beats a minute is one beat every 0.6 seconds.
    harness->AddComponent<BPMTick>()->bpm = 100;
    harness->AddComponent<TestCharacterController>();

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(canvas);
    MakeLabel(canvas->transform(), "Keys", "0 hold - 1 sing - 2 miss\narrows: lanes - space: jump",
              {0.5f, 1.0f}, {600, 120}, {0, -90}, 30);
}
} // namespace

void RegisterTestCharacterScene() {
    engine::SceneManager::Register(SCENE_TEST_CHARACTER, BuildTestCharacter);
}

} // namespace game
