/*
 * Builds the developer tools in code: a console that outlives scene changes, a stage to play every
 * song on, and a debug panel with a time slider for a game scene's canvas. Starting the tools
 * switches developer mode on, and that switch is what later lets the in-game controls be built.
 * Objects whose components need their references on waking are wired while inactive and activated
 * last. Button actions reach their targets through handles that are tested at the click, so a
 * click on something already gone does nothing.
 */
#include "game/scenes/DeveloperToolsBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/res/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/services/DeveloperMode.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/SceneBuilding.h"
#include "game/songs/MapData.h"
#include "game/tools/DebugCommandFile.h"
#include "game/tools/DebugConsoleView.h"
#include "game/tools/DebugList.h"
#include "game/tools/DebugMusicTimebar.h"
#include "game/tools/InGameDebugController.h"
#include "game/tools/TestMap.h"

#include <functional>

namespace game {
namespace {
constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
// Above every screen's own canvases and popups.
constexpr int CONSOLE_SORTING_ORDER = 30000;

// Rich text is turned off, so console output and typed commands that happen to contain markup
// appear as plain characters.
engine::ui::Text* PlainLabel(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 size, engine::Vec2 offset, int fontSize) {
    engine::ui::Text* text = MakeLabel(parent, name, "", anchor, size, offset, fontSize);
    text->richText = false;
    return text;
}

engine::ui::InputField* MakeField(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 size, engine::Vec2 offset, int fontSize) {
    engine::GameObject* box =
        MakeTintedPanel(parent, name, anchor, size, offset, {0.25f, 0.25f, 0.35f, 1})->gameObject();
    auto* field = box->AddComponent<engine::ui::InputField>();
    // The text is 20 units narrower than its box, which leaves a margin at the sides: a 600 wide
    // field gets a 580 wide text.
    engine::ui::Text* text =
        PlainLabel(box->transform(), "Text", CENTRE, {size.x - 20, size.y}, {}, fontSize);
    text->alignment = engine::ui::TextAnchor::MIDDLE_LEFT;
    field->textComponent = engine::Ref<engine::ui::Text>(text);
    return field;
}

void BuildConsole() {
    engine::GameObject* canvasObject = engine::GameObject::Create("DebugConsoleCanvas");
    // The console is built once at start, so it has to survive the scene loads that follow.
    engine::DontDestroyOnLoad(canvasObject);
    canvasObject->AddComponent<engine::ui::Canvas>()->sortingOrder = CONSOLE_SORTING_ORDER;
    AddScreenCanvasScaler(canvasObject);
    auto* view = canvasObject->AddComponent<DebugConsoleView>();
    engine::ui::Image* panel = MakeTintedPanel(canvasObject->transform(), "DebugConsole", {0.5f, 1.0f},
                                               {620, 470}, {0, -250}, {0.1f, 0.12f, 0.2f, 0.92f});
    engine::Transform* p = panel->gameObject()->transform();
    PlainLabel(p, "Title", {0.5f, 1.0f}, {600, 30}, {0, -22}, 17)
        ->SetText("Developer console (F1 closes, help lists the commands)");
    engine::ui::Text* output = PlainLabel(p, "Output", CENTRE, {600, 340}, {0, 10}, 16);
    // Aligned to the bottom, so the last lines of the output sit nearest the command field.
    output->alignment = engine::ui::TextAnchor::LOWER_LEFT;
    view->output = engine::Ref<engine::ui::Text>(output);
    view->field = engine::Ref<engine::ui::InputField>(
        MakeField(p, "CommandField", {0.5f, 0.0f}, {600, 40}, {0, 30}, 18));
    // The view is a component of the canvas object, not of the panel, so hiding the panel does not
    // deactivate the view.
    view->panel = panel->gameObject();
}

void PanelButton(engine::Transform* panel, const std::string& name, const std::string& caption, float y,
                 std::function<void()> action) {
    engine::ui::Button* button = MakeTextButton(panel, name, caption, {0.5f, 1.0f}, {120, 36}, {0, y}, 14);
    button->onClick.AddListener(std::move(action));
}

// The panel stands over the right lane: it opens from a small button and stays shut until then,
// so that play under it is not covered.
void BuildDebugPanel(engine::Transform* canvas) {
    engine::GameObject* panel = engine::GameObject::Create("InGameDebugPanel", canvas);
    PlaceRect(panel, {1.0f, 0.5f}, {130, 560}, {-70, 0});
    auto* controls = panel->AddComponent<InGameDebugController>();
    // The buttons capture this handle instead of the raw pointer, and look the controller up at
    // each click.
    engine::Ref<InGameDebugController> c(controls);
    engine::Transform* p = panel->transform();
    controls->inputFieldNextGameIndex = engine::Ref<engine::ui::InputField>(
        MakeField(p, "NextGameIndex", {0.5f, 1.0f}, {120, 34}, {0, -20}, 16));
    // The lambdas in the table capture nothing, so they convert to plain function pointers and the
    // table can be constexpr. The controller is passed in at the click.
    struct Row {
        const char* name;
        const char* caption;
        void (*action)(InGameDebugController&);
    };
    static constexpr Row ROWS[] = {
        {"DebugNextGame", "Next song", [](InGameDebugController& d) { d.DebugNextGame(); }},
        {"DebugFreePlayGame", "Free play", [](InGameDebugController& d) { d.DebugFreePlayGame(); }},
        {"DebugNoteUpGame", "Rising", [](InGameDebugController& d) { d.DebugNoteUpGame(); }},
        {"DebugShootingGame", "Shooting", [](InGameDebugController& d) { d.DebugShootingGame(); }},
        {"DebugTwoRallekGame", "Duel", [](InGameDebugController& d) { d.DebugTwoRallekGame(); }},
        {"DebugLandscapeGame", "Landscape", [](InGameDebugController& d) { d.DebugLandscapeGame(); }},
        {"DebugSkipTime", "Skip 10 s", [](InGameDebugController& d) { d.DebugSkipTime(10); }},
        {"DebugEndGame", "End song", [](InGameDebugController& d) { d.DebugEndGame(); }},
        {"DebugLoseGame", "Lose", [](InGameDebugController& d) { d.DebugLoseGame(); }},
        {"DebugGameOver", "Game over", [](InGameDebugController& d) { d.DebugGameOver(); }},
        {"DebugSwapCharacter", "Swap sides", [](InGameDebugController& d) { d.DebugSwapCharacter(); }},
        {"DebugChangeCharacter", "Characters", [](InGameDebugController& d) { d.DebugChangeCharacter(); }},
    };
    // The twelve buttons run from -60 down to -500 in steps of 40, which leaves 4 units between
    // buttons 36 high. A thirteenth row would land at -540 in a panel 560 high, so a longer table
    // needs a taller panel.
    float y = -60;
    for (const Row& row : ROWS) {
        PanelButton(p, row.name, row.caption, y, [c, action = row.action] {
            if (InGameDebugController* d = c.Get()) action(*d);
        });
        y -= 40;
    }
    panel->SetActive(false);
    engine::Ref<engine::GameObject> shown(panel);
    // The toggle hangs on the canvas and not on the panel, since a button inside the hidden panel
    // could not open it again.
    MakeTextButton(canvas, "DebugPanelButton", "Debug", {0.0f, 1.0f}, {70, 28}, {40, -172}, 14)
        ->onClick.AddListener([shown] {
            if (engine::GameObject* go = shown.Get()) go->SetActive(!go->activeSelf());
        });
}

void BuildDebugTimeSlider(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::Create("DebugTimeSlider", canvas);
    PlaceRect(go, {0.5f, 1.0f}, {320, 22}, {0, -172});
    // Wired while inactive: the slider places its handle when it wakes.
    go->SetActive(false);
    auto* slider = go->AddComponent<engine::ui::Slider>();
    // The track is the part that takes the pointer. The knob's image opts out below, so a press on
    // the knob goes through to the track instead of being stopped by it.
    MakeTintedPanel(go->transform(), "Track", CENTRE, {320, 22}, {}, {0.2f, 0.2f, 0.3f, 0.9f})
        ->raycastTarget = true;
    engine::GameObject* handle = engine::GameObject::Create("Handle", go->transform());
    // A new object needs its rect transform before its size can be set, so this line comes before
    // the size.
    slider->handleRect = engine::ui::RectTransform::Ensure(handle);
    slider->handleRect->SetSizeDelta({14, 30});
    auto* knob = handle->AddComponent<engine::ui::Image>();
    knob->sprite = LoadSprite("sprites/ui/button.png");
    knob->color = {1.0f, 0.8f, 0.3f, 1};
    knob->raycastTarget = false;
    auto* bar = go->AddComponent<DebugMusicTimebar>();
    bar->sliderTime = slider;
    bar->txtTime = PlainLabel(go->transform(), "DebugTime", {0.0f, 0.5f}, {70, 30}, {-40, 0}, 16);
    bar->txtTimeLeft = PlainLabel(go->transform(), "DebugTimeLeft", {1.0f, 0.5f}, {70, 30}, {40, 0}, 16);
    // By now the slider has its handle and the time bar has its slider and both labels, so neither
    // wakes with a reference unset.
    go->SetActive(true);
}
} // namespace

// The command list and the console are in place before the command file is started. With an empty
// path the result is true and `error` is left alone. When the file fails, developer mode and the
// console stay on, and only the return value tells the caller.
bool StartDeveloperTools(const std::filesystem::path& commandFile, std::string& error) {
    DeveloperMode::SetOn(true);
    EnsureDebugList();
    BuildConsole();
    return commandFile.empty() || StartDebugCommandFile(commandFile, error);
}

bool StartTestStage(const std::string& stageId, std::string& error) {
    const auto stage = MapData::LoadTemplate(stageId);
    // A missing template, one without a root and one without map data all end in the same error,
    // before any object has been created.
    MapData* map = stage && stage->root() ? stage->root()->GetComponent<MapData>() : nullptr;
    if (!map) {
        error = "no packaged stage '" + stageId + "'";
        return false;
    }
    // A stage of its own, standing alone: each game plays on a new copy of it.
    engine::GameObject* copy = stage->Instantiate();
    copy->SetActive(false);
    // Both the copy and the object that refers to it have to outlast this call. The copy is kept
    // across scene loads and stays inactive, as it is a source for further copies and not a stage
    // in play.
    engine::DontDestroyOnLoad(copy);
    engine::GameObject* go = engine::GameObject::Create("TestMap");
    // Inactive while the stage is assigned, so the component already has its map when it wakes.
    go->SetActive(false);
    go->AddComponent<TestMap>()->mapData = copy->GetComponent<MapData>();
    go->SetActive(true);
    return true;
}

void BuildInGameDebugControls(engine::Transform* canvas) {
    // The test is made here, so a scene can call this unconditionally and gets nothing added to
    // its canvas when the mode is off.
    if (!DeveloperMode::IsOn()) return;
    BuildDebugPanel(canvas);
    BuildDebugTimeSlider(canvas);
}

} // namespace game
