// The converter's screen: what the player's file is and how far its analysis has got, then the
// hero picker whose NEXT button leads, through a rewarded ad, to the game on that music.

#include "game/scenes/DataConvertScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyShortcut.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/SceneController.h"
#include "game/modes/customaudio/RhythmDataConverter.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/CharacterSelectScene.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/MenuSceneController.h"
#include "game/screens/RunServices.h"
#include "game/selection/CharacterResourceCollectionController.h"

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

constexpr engine::Vec2 TOP{0.5f, 1.0f};

void BuildDataConvert(engine::Scene&) {
    // Both calls come before any object is created, so the components added below, the hero picker
    // among them, start with this setup done.
    EnsureRunServices();
    SelectedCharacterResource::Init();

    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::gfx::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = engine::Color(0.1f, 0.14f, 0.2f);

    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    root->AddComponent<MenuSceneController>();
    Transform* t = root->transform();
    MakeLabel(t, "Title", "Your music", TOP, {400, 60}, {0, -40}, 40);
    auto* back = MakeTextButton(t, "Back", "HOME", TOP, {120, 56}, {-250, -40}, 24);
    back->onClick.AddListener([] {
        // The controller is looked up at the moment of the press rather than captured while
        // building, so it does not matter which object holds it. If there is none, the press does
        // nothing.
        if (auto* controller = engine::FindObjectOfType<SceneController>())
            controller->LoadScene(SceneNames::SCENE_HOME);
    });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);

    // The converter gets its outputs in two steps: the status label right away, and the hero
    // picker further down, once that has been built.
    auto* converter = root->AddComponent<RhythmDataConverter>();
    converter->statusText = MakeLabel(t, "AudioStatus", "", TOP, {600, 40}, {0, -100}, 26);

    CharacterResourceCollectionController* heroes = BuildHeroPicker(t);
    // Held as CharacterSelect, which is all that OnNextClick needs. Once the picker is destroyed
    // the handle tests false and a late click is ignored.
    engine::Ref<CharacterSelect> picker(heroes);
    auto* next =
        MakeTextButton(heroes->transform(), "PickerNextButton", "NEXT", TOP, {140, 56}, {240, -40}, 26);
    next->onClick.AddListener([picker] {
        if (picker) picker->OnNextClick();
    });
    // NEXT is a child of the picker but is hidden on its own account, so showing the picker does
    // not bring it up. The picker gets the object as nextButton and can switch it separately.
    next->gameObject()->SetActive(false);
    heroes->nextButton = next->gameObject();
    converter->characterSelect = heroes;
    CommonPopup::AddToScene();
}
} // namespace

void RegisterDataConvertScene() {
    // The name comes from the converter's own constant, so code that loads the scene through
    // RhythmDataConverter::SCENE and this registration cannot drift apart.
    engine::SceneManager::Register(RhythmDataConverter::SCENE, BuildDataConvert);
}

} // namespace game
