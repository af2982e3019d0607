#include "game/scenes/DeveloperToolsBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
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
#include "game/tools/DebugCommandFile.h"
#include "game/tools/DebugConsoleView.h"
#include "game/tools/DebugList.h"
#include "game/tools/DebugMusicTimebar.h"
#include "game/tools/InGameDebugController.h"

#include <functional>

namespace game {
namespace {
constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
// Above every screen's own canvases and popups.
constexpr int CONSOLE_SORTING_ORDER = 30000;

engine::ui::Text* PlainLabel(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 size, engine::Vec2 offset, int fontSize) {
    engine::ui::Text* text = MakeLabel(parent, name, "", anchor, size, offset, fontSize);
    text->richText = false;
    return text;
}

engine::ui::InputField* MakeField(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 size, engine::Vec2 offset, int fontSize) {
    engine::GameObject* box =
        MakeTintedPanel(parent, name, anchor, size, offset, {0.05f, 0.05f, 0.1f, 1})->gameObject();
    auto* field = box->AddComponent<engine::ui::InputField>();
    engine::ui::Text* text =
        PlainLabel(box->transform(), "Text", CENTRE, {size.x - 20, size.y}, {}, fontSize);
    text->alignment = engine::ui::TextAnchor::MIDDLE_LEFT;
    field->textComponent = engine::Ref<engine::ui::Text>(text);
    return field;
}

void BuildConsole() {
    engine::GameObject* canvasObject = engine::GameObject::Create("DebugConsoleCanvas");
    engine::DontDestroyOnLoad(canvasObject);
    canvasObject->AddComponent<engine::ui::Canvas>()->sortingOrder = CONSOLE_SORTING_ORDER;
    AddScreenCanvasScaler(canvasObject);
    auto* view = canvasObject->AddComponent<DebugConsoleView>();
    engine::ui::Image* panel = MakeTintedPanel(canvasObject->transform(), "DebugConsole", {0.5f, 1.0f},
                                               {1000, 700}, {0, -380}, {0, 0, 0, 0.85f});
    engine::Transform* p = panel->gameObject()->transform();
    PlainLabel(p, "Title", {0.5f, 1.0f}, {960, 40}, {0, -30}, 24)
        ->SetText("Developer console (F1 closes, help lists the commands)");
    engine::ui::Text* output = PlainLabel(p, "Output", CENTRE, {960, 520}, {0, 10}, 24);
    output->alignment = engine::ui::TextAnchor::LOWER_LEFT;
    view->output = engine::Ref<engine::ui::Text>(output);
    view->field = engine::Ref<engine::ui::InputField>(
        MakeField(p, "CommandField", {0.5f, 0.0f}, {960, 60}, {0, 45}, 28));
    view->panel = panel->gameObject();
}

void PanelButton(engine::Transform* panel, const std::string& name, const std::string& caption, float y,
                 std::function<void()> action) {
    engine::ui::Button* button = MakeTextButton(panel, name, caption, {0.5f, 1.0f}, {200, 56}, {0, y}, 22);
    button->onClick.AddListener(std::move(action));
}

void BuildDebugPanel(engine::Transform* canvas) {
    engine::GameObject* panel = engine::GameObject::Create("InGameDebugPanel", canvas);
    PlaceRect(panel, {1.0f, 0.5f}, {220, 840}, {-115, 0});
    auto* controls = panel->AddComponent<InGameDebugController>();
    engine::Ref<InGameDebugController> c(controls);
    engine::Transform* p = panel->transform();
    controls->inputFieldNextGameIndex = engine::Ref<engine::ui::InputField>(
        MakeField(p, "NextGameIndex", {0.5f, 1.0f}, {200, 50}, {0, -30}, 24));
    const std::pair<const char*, std::function<void(InGameDebugController&)>> rows[] = {
        {"Next song", [](InGameDebugController& d) { d.DebugNextGame(); }},
        {"Free play", [](InGameDebugController& d) { d.DebugFreePlayGame(); }},
        {"Rising", [](InGameDebugController& d) { d.DebugNoteUpGame(); }},
        {"Shooting", [](InGameDebugController& d) { d.DebugShootingGame(); }},
        {"Duel", [](InGameDebugController& d) { d.DebugTwoRallekGame(); }},
        {"Landscape", [](InGameDebugController& d) { d.DebugLandscapeGame(); }},
        {"Skip 10 s", [](InGameDebugController& d) { d.DebugSkipTime(10); }},
        {"End song", [](InGameDebugController& d) { d.DebugEndGame(); }},
        {"Lose", [](InGameDebugController& d) { d.DebugLoseGame(); }},
        {"Game over", [](InGameDebugController& d) { d.DebugGameOver(); }},
        {"Swap sides", [](InGameDebugController& d) { d.DebugSwapCharacter(); }},
        {"Characters", [](InGameDebugController& d) { d.DebugChangeCharacter(); }},
    };
    float y = -92;
    for (const auto& [caption, action] : rows) {
        std::string name = std::string("Debug") + caption;
        std::erase(name, ' ');
        PanelButton(p, name, caption, y, [c, action] {
            if (InGameDebugController* d = c.Get()) action(*d);
        });
        y -= 62;
    }
}

void BuildDebugTimeSlider(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::Create("DebugTimeSlider", canvas);
    PlaceRect(go, {0.5f, 1.0f}, {600, 36}, {0, -200});
    auto* slider = go->AddComponent<engine::ui::Slider>();
    MakeTintedPanel(go->transform(), "Track", CENTRE, {600, 36}, {}, {0.2f, 0.2f, 0.3f, 0.9f})
        ->raycastTarget = true;
    engine::GameObject* handle = engine::GameObject::Create("Handle", go->transform());
    slider->handleRect = engine::ui::RectTransform::Ensure(handle);
    slider->handleRect->SetSizeDelta({24, 44});
    auto* knob = handle->AddComponent<engine::ui::Image>();
    knob->sprite = LoadSprite("sprites/ui/button.png");
    knob->color = {1.0f, 0.8f, 0.3f, 1};
    knob->raycastTarget = false;
    auto* bar = go->AddComponent<DebugMusicTimebar>();
    bar->sliderTime = slider;
    bar->txtTime = PlainLabel(go->transform(), "DebugTime", {0.0f, 0.5f}, {120, 40}, {-70, 0}, 22);
    bar->txtTimeLeft = PlainLabel(go->transform(), "DebugTimeLeft", {1.0f, 0.5f}, {120, 40}, {70, 0}, 22);
}
} // namespace

bool StartDeveloperTools(const std::filesystem::path& commandFile, std::string& error) {
    DeveloperMode::SetOn(true);
    EnsureDebugList();
    BuildConsole();
    return commandFile.empty() || StartDebugCommandFile(commandFile, error);
}

void BuildInGameDebugControls(engine::Transform* canvas) {
    if (!DeveloperMode::IsOn()) return;
    BuildDebugPanel(canvas);
    BuildDebugTimeSlider(canvas);
}

} // namespace game
