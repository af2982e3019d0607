#include "game/scenes/SettingsScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/MenuSceneController.h"
#include "game/screens/RunServices.h"
#include "game/screens/settings/SettingAdjustLatencyAudioController.h"

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {
using engine::Vec2;

engine::ui::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                               Vec2 size, Vec2 offset, engine::ui::Text** label = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 1.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    engine::ui::Text* text = MakeLabel(go->transform(), "Caption", caption, {0.5f, 0.5f}, size, {0, 0}, 28);
    if (label) *label = text;
    return button;
}

engine::GameObject* MakeCanvas(const char* name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    return root;
}

// One on/off row: its caption names the switch and its state, refreshed after each click.
void MakeSwitch(engine::Transform* parent, const std::string& title, bool (*read)(),
                std::function<void()> flip, Vec2 offset) {
    engine::ui::Text* label = nullptr;
    auto caption = [title, read] { return title + ": " + (read() ? "ON" : "OFF"); };
    auto* button = MakeButton(parent, title, caption(), {300, 64}, offset, &label);
    engine::Ref<engine::ui::Text> text(label);
    button->onClick.AddListener([text, caption, flip] {
        flip();
        if (text) text->SetText(caption());
    });
}

void BuildSetting(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = MakeCanvas("Canvas");
    root->AddComponent<MenuSceneController>();
    engine::Transform* t = root->transform();
    // Controls first, controller last: its OnEnable fills them.
    MakeLabel(t, "Title", "Settings", {0.5f, 1.0f}, {600, 90}, {0, -70}, 56);

    using S = SettingController;
    struct Row {
        const char* title;
        bool (*get)();
        void (*set)(bool);
    };
    const Row rows[] = {
        {"Opponent notes", S::isDisplayOpNote, S::isDisplayOpNote},
        {"Rating", S::IsShowRating, S::IsShowRating},
        {"Combo", S::IsShowCombo, S::IsShowCombo},
        {"Note splash", S::IsShowNoteSplash, S::IsShowNoteSplash},
        {"Flash light", S::isFlashLightEnable, S::isFlashLightEnable},
        {"FPS counter", S::IsShowFPS, S::IsShowFPS},
        {"Song length", S::IsShowSongLength, S::IsShowSongLength},
        {"HUD", S::IsShowHUD, S::IsShowHUD},
        {"Combine notes", S::IsCombineNote, S::IsCombineNote},
        {"Tap area clear", S::TapAreaTransparentEnabled, S::TapAreaTransparentEnabled},
    };

    auto* controllerObject = engine::GameObject::Create("SettingController", t);
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<SettingController>();
    engine::Ref<SettingController> screen(controller);

    MakeSwitch(t, "Music", S::isBgMusicOn,
               [screen] {
                   if (screen) screen->OnBgMusicClick();
               },
               {-160, -160});
    MakeSwitch(t, "Sound", S::isSfxOn,
               [screen] {
                   if (screen) screen->OnSfxClick();
               },
               {160, -160});
    MakeSwitch(t, "Vibration", S::isVibration,
               [screen] {
                   if (screen) screen->OnVibrationClick();
               },
               {-160, -235});
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row row = rows[i];
        const float x = (i + 1) % 2 == 0 ? -160.0f : 160.0f;
        const float y = -235.0f - 75.0f * static_cast<float>((i + 1) / 2);
        MakeSwitch(t, row.title, row.get, [row] { S::Toggle(row.get, row.set); }, {x, y});
    }

    // Note delay: the output, the value with its buttons, the engine's latency beside it.
    const float delayY = -235.0f - 75.0f * 6.0f - 30.0f;
    MakeLabel(t, "DelayTitle", "Note delay", {0.5f, 1.0f}, {600, 50}, {0, delayY}, 34);
    auto* speaker = MakeButton(t, "InternalSpeaker", "Speaker", {220, 64}, {-120, delayY - 60});
    auto* headphones = MakeButton(t, "Headphones", "Wireless", {220, 64}, {120, delayY - 60});
    auto* minus = MakeButton(t, "DelayMinus", "-", {90, 70}, {-200, delayY - 140});
    controller->txtDelayTime = MakeLabel(t, "DelayTime", "", {0.5f, 1.0f}, {260, 70}, {0, delayY - 140}, 40);
    auto* plus = MakeButton(t, "DelayPlus", "+", {90, 70}, {200, delayY - 140});
    controller->txtOutputLatency =
        MakeLabel(t, "OutputLatency", "", {0.5f, 1.0f}, {640, 44}, {0, delayY - 205}, 24);
    controller->buttonInternalSpeaker = speaker->gameObject()->GetComponent<engine::ui::Image>();
    controller->buttonHeadphones = headphones->gameObject()->GetComponent<engine::ui::Image>();
    speaker->onClick.AddListener([screen] {
        if (screen) screen->OnSelectInternalDeviceSpeakerSetting();
    });
    headphones->onClick.AddListener([screen] {
        if (screen) screen->OnSelectBluetoothDeviceSpeakerSetting();
    });
    minus->onClick.AddListener([screen] {
        if (screen) screen->OnMinusDelayTime();
    });
    plus->onClick.AddListener([screen] {
        if (screen) screen->OnAddDelayTime();
    });

    auto* calibrate = MakeButton(t, "Calibrate", "Tap to the beat", {300, 70}, {-160, delayY - 270});
    calibrate->onClick.AddListener(
        [] { engine::SceneManager::LoadScene(SettingsSceneNames::SCENE_ADJUST_LATENCY); });
    auto* back = MakeButton(t, "Back", "Home", {300, 70}, {160, delayY - 270});
    back->onClick.AddListener([] { engine::SceneManager::LoadScene(SceneNames::SCENE_HOME); });
    controllerObject->SetActive(true);
}

engine::ui::RectTransform* Bar(engine::Transform* parent, const char* name, Vec2 size, Vec2 offset,
                               engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = PlaceRect(go, {0.5f, 0.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->color = color;
    return rect;
}

void BuildAdjustLatency(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = MakeCanvas("Canvas");
    root->AddComponent<MenuSceneController>();
    engine::Transform* t = root->transform();
    MakeLabel(t, "Title", "Tap to the beat", {0.5f, 1.0f}, {600, 90}, {0, -70}, 56);
    MakeLabel(t, "Help", "Press Space on each beat you hear", {0.5f, 1.0f}, {640, 50}, {0, -140}, 28);

    // The track: the line sits at local height 0 of this panel, the note falls onto it.
    engine::GameObject* track = engine::GameObject::Create("Track", t);
    PlaceRect(track, {0.5f, 1.0f}, {10, 10}, {0, -460});
    engine::Transform* tt = track->transform();
    Bar(tt, "Line", {420, 6}, {0, 0}, engine::Color::White());

    auto* controllerObject = engine::GameObject::Create("SettingAdjustLatencyAudioController", t);
    controllerObject->SetActive(false);
    auto* c = controllerObject->AddComponent<SettingAdjustLatencyAudioController>();
    engine::Ref<SettingAdjustLatencyAudioController> calibration(c);
    c->defaultNoteHeight = 280.0f;
    c->noteTransform = Bar(tt, "Note", {90, 40}, {0, c->defaultNoteHeight}, {0.3f, 0.8f, 1.0f, 1.0f});
    c->lineTransform = Bar(tt, "OffsetMarker", {460, 4}, {0, 0}, {1.0f, 0.8f, 0.2f, 1.0f});
    c->lineTouchTransform = Bar(tt, "TapMarker", {460, 4}, {0, 9999}, {1.0f, 0.3f, 0.3f, 1.0f});
    c->offsetTimeTouchText = MakeLabel(t, "TapReading", "", {0.5f, 1.0f}, {160, 50}, {235, -460}, 32);
    c->txtMeasurement = MakeLabel(t, "Measurement", "", {0.5f, 1.0f}, {620, 50}, {0, -860}, 28);

    auto* minus = MakeButton(t, "OffsetMinus", "-", {90, 70}, {-200, -930});
    c->offsetTimeText = MakeLabel(t, "Offset", "", {0.5f, 1.0f}, {260, 70}, {0, -930}, 40);
    auto* plus = MakeButton(t, "OffsetPlus", "+", {90, 70}, {200, -930});
    auto* reset = MakeButton(t, "Reset", "Reset", {190, 70}, {-205, -1020});
    auto* done = MakeButton(t, "Done", "Done", {190, 70}, {0, -1020});
    auto* back = MakeButton(t, "Back", "Back", {190, 70}, {205, -1020});
    minus->onClick.AddListener([calibration] {
        if (calibration) calibration->DecreaseOffsetTime();
    });
    plus->onClick.AddListener([calibration] {
        if (calibration) calibration->InCreaseOffsetTime();
    });
    reset->onClick.AddListener([calibration] {
        if (calibration) calibration->OnClickButtonResetOffsetTime();
    });
    done->onClick.AddListener([calibration] {
        if (calibration) calibration->OnClickButtonDone();
    });
    back->onClick.AddListener([] { engine::SceneManager::LoadScene(SettingsSceneNames::SCENE_SETTING); });
    c->onDone = [] { engine::SceneManager::LoadScene(SettingsSceneNames::SCENE_SETTING); };
    controllerObject->SetActive(true);
}
} // namespace

void RegisterSettingsScenes() {
    engine::SceneManager::Register(SettingsSceneNames::SCENE_SETTING, BuildSetting);
    engine::SceneManager::Register(SettingsSceneNames::SCENE_ADJUST_LATENCY, BuildAdjustLatency);
}

} // namespace game
