/*
 * Builds the duel's result screen with its texts empty and its player panels, outcome and buttons
 * hidden, and hands the parts to the result component, which fills and reveals them. A controller
 * on the canvas refers to that component. Clicks on the two replay buttons go to the result
 * component, while the back button goes to the controller. The handlers hold handles that are
 * tested first, so a late click is harmless.
 */
#include "game/scenes/DuelResultScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/duel/TwoRallekGameResult.h"
#include "game/modes/duel/TwoRallekGameResultController.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/RunServices.h"

namespace game {

namespace {

constexpr engine::Vec2 CENTRE{0.5f, 0.5f};

// One player's panel: icon, short name and figures; hidden until the reveal reaches it.
engine::GameObject* PlayerPanel(engine::Transform* parent, const std::string& name, float x,
                                engine::Ref<engine::ui::Image>& icon, engine::Ref<engine::ui::Text>& tag,
                                engine::Ref<engine::ui::Text>& information) {
    // The three reference parameters are outputs: they are bound to the result component's fields,
    // so one call builds a panel and wires it for the player it belongs to.
    engine::GameObject* panel =
        MakeTintedPanel(parent, name, CENTRE, {280, 520}, {x, 40}, {0.16f, 0.16f, 0.28f, 0.95f})
            ->gameObject();
    engine::Transform* t = panel->transform();
    icon = MakePicture(t, "Icon", {0.5f, 1.0f}, {150, 150}, {0, -100});
    tag = MakeLabel(t, "Tag", "", {0.5f, 1.0f}, {240, 60}, {0, -210}, 44);
    information = MakeLabel(t, "Information", "", {0.5f, 0.0f}, {250, 250}, {0, 140}, 26);
    // Switched off after its children are in place, so activating the returned object alone
    // reveals the whole panel.
    panel->SetActive(false);
    return panel;
}

void BuildResult(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    auto* controller = root->AddComponent<TwoRallekGameResultController>();
    engine::GameObject* panelObject = engine::GameObject::Create("DuelResult", root->transform());
    PlaceRect(panelObject, CENTRE, {640, 1138}, {0, 0});
    auto* panel = panelObject->AddComponent<TwoRallekGameResult>();
    controller->twoRallekGameResult = panel;
    engine::Ref<TwoRallekGameResult> ref(panel);
    engine::Ref<TwoRallekGameResultController> cref(controller);
    engine::Transform* t = panelObject->transform();
    panel->title = MakeLabel(t, "Title", "Duel", {0.5f, 1.0f}, {400, 80}, {0, -90}, 56)->gameObject();
    panel->gameResult = MakeLabel(t, "Outcome", "", {0.5f, 1.0f}, {560, 90}, {0, -190}, 60);
    // The field holds the text component and not its object, so hiding goes through the object.
    // The title is stored as an object and stays visible.
    panel->gameResult->gameObject()->SetActive(false);
    // The panels are 280 wide and their offsets, -150 and 150, are 300 apart, which leaves a gap
    // of 20 between them.
    panel->firstPlayerContainer = PlayerPanel(t, "FirstPlayer", -150, panel->firstPlayerIcon,
                                              panel->txtFirstPlayerTag, panel->firstPlayerGameInformation);
    panel->secondPlayerContainer = PlayerPanel(t, "SecondPlayer", 150, panel->secondPlayerIcon,
                                               panel->txtSecondPlayerTag, panel->secondPlayerGameInformation);
    // One parent for the three buttons, so that a single switch reveals them together.
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", t);
    PlaceRect(buttons, {0.5f, 0.0f}, {600, 240}, {0, 170});
    panel->buttonContainer = buttons;
    engine::ui::Button* replay =
        MakeTextButton(buttons->transform(), "DuelReplayButton", "Replay", CENTRE, {300, 90}, {0, 55}, 34);
    replay->onClick.AddListener([ref] {
        if (ref) ref->OnClickBtnReplay();
    });
    panel->btnReplay = replay->gameObject();
    // This button has the same offset as the plain replay button, so the two overlap and are meant
    // as alternatives. Both are created active; which one shows is decided through the two
    // references, not here.
    engine::ui::Button* unlock = MakeTextButton(buttons->transform(), "DuelUnlockReplayButton",
                                                "Replay (watch an ad)", CENTRE, {360, 90}, {0, 55}, 28);
    unlock->onClick.AddListener([ref] {
        if (ref) ref->OnClickBtnUnlockAndReplay();
    });
    panel->btnUnlockAndReplay = unlock->gameObject();
    engine::ui::Button* back =
        MakeTextButton(buttons->transform(), "DuelBackButton", "Back", CENTRE, {240, 80}, {0, -55}, 30);
    back->onClick.AddListener([cref] {
        if (cref) cref->OnBtnHomeClick();
    });
    // The back key leaves the screen by the same handler as the button.
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    // Hiding the parent leaves the buttons' own active flags as they are, so one switched off
    // beforehand stays off when the parent appears.
    buttons->SetActive(false);
    CommonPopup::AddToScene();
}

} // namespace

void RegisterDuelResultScene() {
    engine::SceneManager::Register(SceneNames::SCENE_TWO_RALLEK_GAME_RESULT, BuildResult);
}

} // namespace game
