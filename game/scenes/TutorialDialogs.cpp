/*
 * Registers builders for three dialogs under resource paths, so that each can be loaded like a
 * packaged template. A builder receives the holder, makes its own canvas below it and returns the
 * root. The win and lose dialogs share BuildDialog and differ in name and words, while the latency
 * advice is built separately because its buttons drive a dialog component. Words are looked up
 * when a builder runs, in the language current at that moment.
 */
#include "game/scenes/TutorialDialogs.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/story/RecommendAdjustLatencyDialog.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

namespace {

// Seconds a dialog stays up as an end animation.
constexpr float DIALOG_SECONDS = 3.0f;

// Makes a controller with a single state whose clip is given a length and no curves, so it moves
// nothing and serves only to give the dialog a duration.
std::shared_ptr<const engine::anim::AnimatorController> ShowFor(float seconds) {
    auto controller = std::make_shared<engine::anim::AnimatorController>("TutorialDialog");
    controller->AddState("Show", std::make_shared<engine::anim::AnimationClip>("Show", seconds));
    return controller;
}

engine::GameObject* BuildDialog(engine::Transform* holder, const std::string& name, const std::string& title,
                                const std::string& body) {
    engine::GameObject* root = engine::GameObject::Create(name, holder);
    // The latency advice uses 20, so it lies above this dialog if both are up.
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 10;
    AddScreenCanvasScaler(root);
    root->AddComponent<engine::anim::Animator>()->SetController(ShowFor(DIALOG_SECONDS));
    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    PlaceRect(panel, {0.5f, 0.5f}, {760, 420});
    auto* background = panel->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    background->type = engine::ui::ImageType::SLICED;
    // With slicing, the 40-unit edges keep their shape and only the middle stretches, so the panel
    // picture's corners are not distorted at 760 by 420.
    background->border = {40, 40, 40, 40};
    MakeLabel(panel->transform(), "Title", title, {0.5f, 1.0f}, {680, 100}, {0, -90}, 56);
    MakeLabel(panel->transform(), "Text", body, {0.5f, 0.5f}, {680, 180}, {0, -40}, 34);
    return root;
}

// The result is a plain string: a label built from it keeps those words even if the language
// changes later.
std::string Text(const char* id, const char* english) {
    return TextTranslator::Instance()->GetCurrentLanguageText(id, english);
}

// `name` serves twice, as the object's name and as the text id of the caption, so renaming a
// button also changes which translation is looked up. `x` is the offset from the middle of the
// parent's bottom edge.
engine::GameObject* DialogButton(engine::Transform* parent, const char* name, const char* caption, float x,
                                 std::function<void()> onClick) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 0.0f}, {200, 70}, {x, 60});
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    go->AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
    MakeCaption(go->transform(), Text(name, caption), {200, 70}, 30);
    return go;
}

// The latency advice after a song on a wireless output: the words, Yes and No, then Continue.
engine::GameObject* BuildLatencyAdvice(engine::Transform* holder) {
    engine::GameObject* root = engine::GameObject::Create("TutorialAdjustLatencyAudioCanvas", holder);
    // Unlike the win and lose dialogs, this one is returned switched off, and it is off before its
    // components are added. It stays unseen until something activates the root.
    root->SetActive(false);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 20;
    AddScreenCanvasScaler(root);
    auto* dialog = root->AddComponent<RecommendAdjustLatencyDialog>();
    // The chained assignment gives both fields the same path; change them together.
    dialog->dialoguePath = dialog->dialogTextAsset = "maps/AdjustLatencyAudioDialogue";
    // The buttons capture this handle by value and test it before each call, so a click that comes
    // after the dialog is destroyed is ignored.
    engine::Ref<RecommendAdjustLatencyDialog> box(dialog);
    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    PlaceRect(panel, {0.5f, 0.5f}, {600, 380});
    auto* background = panel->AddComponent<engine::ui::Image>();
    background->sprite = LoadSprite("sprites/ui/panel.png");
    background->type = engine::ui::ImageType::SLICED;
    background->border = {40, 40, 40, 40};
    // Starts empty and is handed to the dialog component, which thereby holds the label for its
    // lines.
    engine::ui::Text* line =
        MakeLabel(panel->transform(), "Line", "", {0.5f, 1.0f}, {520, 220}, {0, -140}, 30);
    dialog->dialogText = line;
    // Yes and No sit at -120 and 120 with a width of 200, covering -220 to -20 and 20 to 220,
    // which leaves 40 between them.
    dialog->buttonYes = DialogButton(panel->transform(), "Yes", "Yes", -120, [box] {
        if (box) box->OnClickYes();
    });
    dialog->buttonNo = DialogButton(panel->transform(), "No", "No", 120, [box] {
        if (box) box->End();
    });
    // At offset 0 this button covers -100 to 100 and so overlaps both Yes and No. That is why it
    // starts hidden below, and why it should be shown only when the other two are not.
    dialog->buttonContinue = DialogButton(panel->transform(), "Continue", "Continue", 0, [box] {
        if (box) box->OnSkip();
    });
    dialog->buttonContinue->SetActive(false);
    return root;
}

} // namespace

// The paths are the keys by which the dialogs are loaded, so they must match the loading code
// exactly. The win and lose texts are looked up inside the lambdas, not at registration, so
// registering does not fix the language.
void RegisterTutorialDialogs() {
    engine::res::Resources::RegisterTemplate("maps/TutorialWinDialogCanvas", [](engine::Transform* holder) {
        return BuildDialog(
            holder, "TutorialWinDialogCanvas", Text("tutorial_win_title", "Well done!"),
            Text("tutorial_win_text", "You cleared your first song.\nMore songs wait at home."));
    });
    // Passed without a lambda, since the function already takes the holder and returns the root.
    engine::res::Resources::RegisterTemplate("maps/TutorialAdjustLatencyAudioCanvas", BuildLatencyAdvice);
    engine::res::Resources::RegisterTemplate("maps/TutorialLoseDialogCanvas", [](engine::Transform* holder) {
        return BuildDialog(
            holder, "TutorialLoseDialogCanvas", Text("tutorial_lose_title", "So close!"),
            Text("tutorial_lose_text", "Hit the arrows as they reach the line.\nTry again from home."));
    });
}

} // namespace game
