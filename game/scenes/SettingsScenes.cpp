/*
 * Builds the settings screen, the note-delay test and the tap-to-beat calibration in code, either
 * as three scenes of their own or as pages of one overlay above a running game. The page builders
 * know nothing of where they stand: they take a parent and callbacks for leaving, which load
 * scenes in one case and switch pages in the other. Each page creates its controller on an
 * inactive object, hands it the texts, rects and callbacks it works with, and activates it last.
 * Button handlers hold a Ref to that controller and test it at each click. RegisterSettingsScenes
 * has to run before the scenes can be loaded by name, and it also keeps track of where the
 * settings screen's Back leads.
 */
#include "game/scenes/SettingsScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/TextTranslator.h"
#include "game/core/text/TranslatedLine.h"
#include "game/presentation/widgets/CheckBoxAnimation.h"
#include "game/presentation/widgets/ObjectEnableConditions.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/presentation/widgets/Setting.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/CheckBoxBuilding.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/MenuSceneController.h"
#include "game/screens/RunServices.h"
#include "game/screens/popups/NoticeControllers.h"
#include "game/screens/settings/CalibrationTapArea.h"
#include "game/screens/settings/ClearCachedData.h"
#include "game/screens/settings/SettingAdjustLatencyAudioController.h"
#include "game/screens/settings/SettingMusicDelayController.h"
#include "game/screens/settings/SettingsOverGame.h"
#include "game/screens/widgets/TranslatedText.h"
#include "game/songs/MusicPlayer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {
using engine::Vec2;

// The anchor is the parent's top centre, so a button further down has a more negative y and x = 0
// is the middle. `label`, when given, receives the caption's text so that the caller can change it
// later.
engine::ui::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                               Vec2 size, Vec2 offset, engine::ui::Text** label = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 1.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    engine::ui::Text* text = MakeCaption(go->transform(), caption, size, 28);
    if (label) *label = text;
    return button;
}

// The root is created without a parent and comes back active; BuildSettingsOverGame relies on
// deactivating it itself before it adds any page.
engine::GameObject* MakeCanvas(const char* name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    return root;
}

// The canvas's panel that keeps clear of notches and rounded corners; the screens go in it.
engine::Transform* SafeArea(engine::GameObject* canvas) {
    engine::GameObject* panel = engine::GameObject::Create("SafeArea", canvas->transform());
    auto* rect = engine::ui::RectTransform::Ensure(panel);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return panel->transform();
}

// One on/off row: its caption names the switch and its state, refreshed after each click.
void MakeSwitch(engine::Transform* parent, const std::string& title, bool (*read)(),
                std::function<void()> flip, Vec2 offset) {
    // MakeButton fills this in below, and the lines after it use it without a test, so the address
    // has to be passed.
    engine::ui::Text* label = nullptr;
    // The text is put together anew at each call, so it follows both the switch and the language
    // of that moment. `title` is captured by value because the closure lives on in the click
    // handler and in TranslatedLine, long after this function has returned.
    auto caption = [title, read] {
        const TextTranslator* texts = TextTranslator::Instance();
        return texts->GetCurrentLanguageTextByContentDefault(title) + ": " +
               texts->GetCurrentLanguageTextByContentDefault(read() ? "ON" : "OFF");
    };
    // `title` doubles as the object's name and stays untranslated there; only the caption goes
    // through the translator.
    auto* button = MakeButton(parent, title, caption(), {300, 64}, offset, &label);
    engine::Ref<engine::ui::Text> text(label);
    TranslatedLine::Attach(*label, caption);
    // The caption makes room on the left for the check box that shows the state.
    label->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({24, 0});
    // With centred pivots the caption covers -94 to 142 of a button that runs from -150 to 150.
    // The check box, 40 wide and centred 28 from the left edge, covers -142 to -102, which leaves
    // 8 units between them. Changing one of these sizes means checking the other.
    label->GetComponent<engine::ui::RectTransform>()->SetSizeDelta({236, 56});
    label->fontSize = 24;
    ShrinkToFit(*label);
    engine::Ref<CheckBoxAnimation> box(
        BuildCheckBox(button->transform(), {0, 0.5f}, {40, 40}, {28, 0}, read()));
    // The order matters: `flip` changes the stored state first, and caption and box then both read
    // the result. The box is toggled only when it disagrees with read(), so a flip that leaves the
    // state as it was leaves the box alone too, and the two cannot drift apart by counting clicks.
    button->onClick.AddListener([text, caption, flip, box, read] {
        flip();
        if (text) text->SetText(caption());
        if (box && box->isEnable != read()) box->Toggle();
    });
}

// Unlike the buttons, a bar is anchored at its parent's bottom centre, so a positive y offset
// raises it from the parent's lower edge. Both calibrations use this to put their line and markers
// at known heights.
engine::ui::RectTransform* Bar(engine::Transform* parent, const char* name, Vec2 size, Vec2 offset,
                               engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rect = PlaceRect(go, {0.5f, 0.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->color = color;
    return rect;
}

// The scene the settings screens go back to: the last one opened that is not one of them.
std::string& ReturnScene() {
    // A function-local static outlives every scene, which lets the name survive the loads between
    // the settings screens. It is handed out by reference because the sceneLoaded listener writes
    // through it.
    static std::string scene = SceneNames::SCENE_HOME;
    return scene;
}

// A new settings screen with a scene of its own has to be added here. Otherwise it would be
// recorded as the return scene, and Back on the settings screen would lead into it instead of out.
bool IsSettingsScene(const std::string& name) {
    return name == SettingsSceneNames::SCENE_SETTING || name == SettingsSceneNames::SCENE_ADJUST_LATENCY ||
           name == SettingsSceneNames::SCENE_MUSIC_DELAY;
}

// A "<  value  >" row: the value text is the controller's, the arrows call its steps.
engine::ui::Text* MakeSelector(engine::Transform* parent, const std::string& title, float y,
                               std::function<void()> previous, std::function<void()> next) {
    // The row fills the 640-wide layout from the left: title -310 to -110, "<" -105 to -35, value
    // -25 to 175, ">" 185 to 255. The gaps are only 5 to 10 units, so widening one piece means
    // moving its neighbours.
    MakeLabel(parent, title + "Title", title, {0.5f, 1.0f}, {200, 60}, {-210, y}, 26);
    auto* minus = MakeButton(parent, title + "Previous", "<", {70, 60}, {-70, y});
    engine::ui::Text* value = MakeLabel(parent, title + "Value", "", {0.5f, 1.0f}, {200, 60}, {75, y}, 28);
    auto* plus = MakeButton(parent, title + "Next", ">", {70, 60}, {220, y});
    // The steps are moved into the listeners, so `previous` and `next` must not be used after
    // these two lines.
    minus->onClick.AddListener(std::move(previous));
    plus->onClick.AddListener(std::move(next));
    return value;
}

// Anchors at opposite corners with a zero size delta make the page exactly as large as its parent,
// so top-anchored offsets mean the same on a page as directly under the safe area.
engine::GameObject* MakePage(engine::Transform* parent, const char* name) {
    engine::GameObject* page = engine::GameObject::Create(name, parent);
    auto* rect = engine::ui::RectTransform::Ensure(page);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return page;
}

// Where the settings screen's buttons lead: back, and to either calibration.
struct SettingsRoads {
    // The overlay fills these with page switches and the scene with scene loads; BuildSettingsPage
    // copies them into its buttons' listeners, so the struct itself may be a temporary.
    std::function<void()> back, openTapToBeat, openNoteTest;
};

// A see-through area that a calibration is tapped on; inactive until its screen shows it.
engine::GameObject* BuildTapArea(engine::Transform* parent, const char* name, Vec2 size, Vec2 offset,
                                 std::function<void(double)> onTap) {
    // `onTap` may be empty here and be assigned later through the component, as the tap-to-beat
    // page does because its controller does not exist yet. The double it receives is the time of
    // the tap, which is passed on to the calibration.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    PlaceRect(go, {0.5f, 1.0f}, size, offset);
    go->AddComponent<engine::ui::Image>()->color = {1.0f, 1.0f, 1.0f, 0.12f};
    go->AddComponent<CalibrationTapArea>()->onTap = std::move(onTap);
    return go;
}

// The menu music's own switch (the stored "Sound" the sound manager follows).
void BuildSoundToggle(engine::Transform* parent, Vec2 offset) {
    // The button's own caption is left empty, since the two labels below share its middle and the
    // switch shows one of them at a time.
    auto* button = MakeButton(parent, "MenuMusic", "", {300, 64}, offset);
    engine::GameObject* go = button->gameObject();
    // Both captions wake (and follow the language) before the switch hides one of them.
    engine::GameObject* onCaption =
        MakeLabel(go->transform(), "On", "Menu music: ON", {0.5f, 0.5f}, {280, 56}, {0, 0}, 24)->gameObject();
    engine::GameObject* offCaption =
        MakeLabel(go->transform(), "Off", "Menu music: OFF", {0.5f, 0.5f}, {280, 56}, {0, 0}, 24)
            ->gameObject();
    // The object sleeps while Setting is added, so that the component wakes with its name and both
    // captions already in place. Activating the object before those assignments would wake it with
    // empty fields.
    go->SetActive(false);
    auto* toggle = go->AddComponent<Setting>();
    toggle->settingName = "Sound";
    toggle->on = onCaption;
    toggle->off = offCaption;
    engine::Ref<Setting> ref(toggle);
    button->onClick.AddListener([ref] {
        if (ref) ref->ChangeSetting();
    });
    go->SetActive(true);
}

// Deletes every stored value; the first press only asks, a second one within three seconds does it.
void BuildClearDataButton(engine::Transform* parent, Vec2 offset) {
    engine::ui::Text* label = nullptr;
    auto* button = MakeButton(parent, "ClearData", "Clear all data", {300, 64}, offset, &label);
    engine::Ref<engine::ui::Text> text(label);
    // Shared so that every copy of the listener sees the same value; a double captured by value
    // could not be changed in this non-mutable lambda. A negative value means that no press is
    // waiting for its confirmation.
    auto armedAt = std::make_shared<double>(-1.0);
    button->onClick.AddListener([text, armedAt] {
        const double now = engine::Time::realtimeSinceStartup();
        // A press at 10.0 s arms the button. A second at 12.5 s is 2.5 s later and clears the
        // data, while one at 13.5 s is 3.5 s later and only arms it again. Exactly 3.0 s still
        // counts as a confirmation.
        if (*armedAt < 0 || now - *armedAt > 3.0) {
            *armedAt = now;
            if (text) text->SetText("Press again to clear");
            return;
        }
        *armedAt = -1.0;
        // The button is already disarmed at this point, so a further quick press asks again
        // instead of clearing a second time.
        SettingController::OnClearData();
        if (text) text->SetText("Clear all data");
    });
}

// Builds the settings screen's controls and controller under `t` (a full-screen rect).
void BuildSettingsPage(engine::Transform* t, const SettingsRoads& roads) {
    // Controls first, controller last: its OnEnable fills them.
    TranslatedText::Attach(*MakeLabel(t, "Title", "Settings", {0.5f, 1.0f}, {600, 80}, {0, -55}, 52),
                           "Settings");

    using S = SettingController;
    // Getter and setter of a setting are overloads of one name. The pointer types of these members
    // pick the right one, which is why each row can name the same function twice.
    struct Row {
        const char* title;
        bool (*get)();
        void (*set)(bool);
    };
    // The order here is the order on the screen: the loop below works out each switch's place from
    // its index alone.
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
        {"Gun sound", S::IsGunSFXOn, S::IsGunSFXOn},
    };

    // The controller sleeps until the end of this function. Its object is made this early only so
    // that the click handlers have something to refer to.
    auto* controllerObject = engine::GameObject::Create("SettingController", t);
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<SettingController>();
    // Every handler below captures this Ref by value and tests it, so a click that arrives once
    // the controller is gone does nothing.
    engine::Ref<SettingController> screen(controller);

    // Two pages: sound and display switches, and play (selectors and the note delay).
    engine::GameObject* soundPage = MakePage(t, "SoundPage");
    engine::GameObject* playPage = MakePage(t, "PlayPage");
    // The tabs only show and hide the two pages; nothing is rebuilt, so the controls and the
    // controller's pointers to them stay the same across tab changes.
    engine::Ref<engine::GameObject> soundRef(soundPage), playRef(playPage);
    auto* soundTab = MakeButton(t, "SoundTab", "Sound & HUD", {290, 60}, {-155, -125});
    auto* playTab = MakeButton(t, "PlayTab", "Play", {290, 60}, {155, -125});
    soundTab->onClick.AddListener([soundRef, playRef] {
        if (soundRef) soundRef->SetActive(true);
        if (playRef) playRef->SetActive(false);
    });
    playTab->onClick.AddListener([soundRef, playRef] {
        if (soundRef) soundRef->SetActive(false);
        if (playRef) playRef->SetActive(true);
    });

    engine::Transform* sp = soundPage->transform();
    // This switch and the next two go through the controller's click methods, while the table rows
    // call static functions and need no controller object.
    MakeSwitch(sp, "Music", S::isBgMusicOn,
               [screen] {
                   if (screen) screen->OnBgMusicClick();
               },
               {-160, -205});
    MakeSwitch(sp, "Sound", S::isSfxOn,
               [screen] {
                   if (screen) screen->OnSfxClick();
               },
               {160, -205});
    MakeSwitch(sp, "Vibration", S::isVibration,
               [screen] {
                   if (screen) screen->OnVibrationClick();
               },
               {-160, -280});
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Copied because the click handler outlives `rows`, which is a local array; a reference to
        // its element would dangle by the time of the first click.
        const Row row = rows[i];
        // Vibration already holds the left half of the row at -280, so the table starts one slot
        // later. i = 0 gives slot 1: right, y = -280. i = 1 gives slot 2: left, y = -355. The
        // last, i = 9, gives slot 10: left, y = -280 - 75 * 5 = -655, and "Tap area clear" takes
        // the right half beside it. Another row in the table would land on that switch.
        const float x = (i + 1) % 2 == 0 ? -160.0f : 160.0f;
        const float y = -280.0f - 75.0f * static_cast<float>((i + 1) / 2);
        MakeSwitch(sp, row.title, row.get, [row] { S::Toggle(row.get, row.set); }, {x, y});
    }
    // A running game under the screen takes the receptors' transparency at once.
    MakeSwitch(sp, "Tap area clear", S::TapAreaTransparentEnabled,
               [screen] {
                   if (screen) screen->OnTapAreaTransparentClick();
               },
               {160, -655});
    BuildSoundToggle(sp, {-160, -730});
    // The privacy-policy link, there only when the configuration names the page.
    auto* policy = MakeButton(sp, "PrivacyPolicy", "Privacy policy", {300, 64}, {160, -730});
    engine::Ref<PrivacyPolicyUI> link(policy->gameObject()->AddComponent<PrivacyPolicyUI>());
    // The link component sits on the button's own object, so the button and its handler's target
    // share one lifetime.
    policy->onClick.AddListener([link] {
        if (link) link->OnClick();
    });
    MakeButton(sp, "ClearCache", "Clear downloads", {300, 64}, {-160, -815})->onClick.AddListener([] {
        ClearCachedData();
    });
    BuildClearDataButton(sp, {160, -815});

    engine::Transform* pp = playPage->transform();
    // MakeSelector returns the empty value text, and the controller writes into it. All these txt
    // fields have to be set before the controller is activated, since its OnEnable fills them. The
    // rows stand 70 units apart, from -205 down to -485.
    controller->txtQualitySetting = MakeSelector(
        pp, "Quality", -205,
        [screen] {
            if (screen) screen->OnMinusQuality();
        },
        [screen] {
            if (screen) screen->OnAddQuality();
        });
    controller->txtFPSSetting = MakeSelector(
        pp, "Frame rate", -275,
        [screen] {
            if (screen) screen->OnDecreaseFPS();
        },
        [screen] {
            if (screen) screen->OnIncreaseFPS();
        });
    controller->txtTapAreaPositionSetting = MakeSelector(
        pp, "Tap area", -345,
        [screen] {
            if (screen) screen->OnMinusTapAreaPosition();
        },
        [screen] {
            if (screen) screen->OnAddTapAreaPosition();
        });
    controller->txtLanguageSetting = MakeSelector(
        pp, "Language", -415,
        [screen] {
            if (screen) screen->OnPreviousLanguageIndex();
        },
        [screen] {
            if (screen) screen->OnNextLanguageIndex();
        });
    controller->txtTilesHopPlayerSensitivity = MakeSelector(
        pp, "Sensitivity", -485,
        [screen] {
            if (screen) screen->OnMinusTilesHopPlayerSensitivity();
        },
        [screen] {
            if (screen) screen->OnAddTilesHopePlayerSensitivity();
        });
    // MakeSwitch takes a plain function pointer for reading, and a lambda converts to one only
    // while it captures nothing. ON stands for direction 1, and any other value reads as OFF.
    MakeSwitch(
        pp, "Notes up", [] { return S::CurrentNoteDirection() == 1; },
        [screen] {
            if (screen) screen->OnNoteDirectionClick();
        },
        {0, -555});

    // Note delay: the output, the value with its buttons, the engine's latency beside it.
    const float delayY = -625.0f;
    // Everything in this block hangs on `delayY`, so the block moves as one. Its last row is
    // centred at -625 - 270 = -895 and, 70 high, ends at -930; the Back button's top edge is at
    // -942, so there are just 12 units to spare.
    MakeLabel(pp, "DelayTitle", "Note delay", {0.5f, 1.0f}, {600, 50}, {0, delayY}, 34);
    auto* speaker = MakeButton(pp, "InternalSpeaker", "Speaker", {220, 64}, {-120, delayY - 60});
    auto* headphones = MakeButton(pp, "Headphones", "Wireless", {220, 64}, {120, delayY - 60});
    auto* minus = MakeButton(pp, "DelayMinus", "-", {90, 70}, {-200, delayY - 140});
    controller->txtDelayTime = MakeLabel(pp, "DelayTime", "", {0.5f, 1.0f}, {260, 70}, {0, delayY - 140}, 40);
    auto* plus = MakeButton(pp, "DelayPlus", "+", {90, 70}, {200, delayY - 140});
    controller->txtOutputLatency =
        MakeLabel(pp, "OutputLatency", "", {0.5f, 1.0f}, {640, 44}, {0, delayY - 205}, 24);
    // The controller is given the buttons' pictures, not the buttons: the clicks are wired here,
    // and the controller only needs something to mark.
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
    auto* calibrate = MakeButton(pp, "Calibrate", "Tap to the beat", {300, 70}, {-160, delayY - 270});
    calibrate->onClick.AddListener(roads.openTapToBeat);
    // The calibration entry follows the latency switch (remote "ALACENTYE").
    auto* latencySwitch = calibrate->gameObject()->AddComponent<ObjectEnableController>();
    latencySwitch->name = RemoteSwitch::ADJUST_LACENTY_ENABLE;
    latencySwitch->defaultVariableName = "ADJUST_LATENCY_ENABLE";
    auto* noteTest = MakeButton(pp, "NoteDelayTest", "Note delay test", {300, 70}, {160, delayY - 270});
    noteTest->onClick.AddListener(roads.openNoteTest);
    // The page is hidden only after all its controls are built, so the screen opens on the sound
    // page, with this one waiting for its tab.
    playPage->SetActive(false);

    auto* back = MakeButton(t, "Back", "Back", {300, 66}, {0, -975});
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    back->onClick.AddListener(roads.back);
    // This comes last because it wakes the controller, whose OnEnable expects every text and
    // picture assigned above. In the overlay the root is still inactive here, so the waking waits
    // until the player opens the settings.
    controllerObject->SetActive(true);
}

// Builds the note-delay test under `t`; `back` leaves it.
void BuildMusicDelayPage(engine::Transform* t, const std::function<void()>& back_) {
    // Titles shrink rather than wrap out of their box in the longer languages.
    ShrinkToFit(*MakeLabel(t, "Title", "Note delay test", {0.5f, 1.0f}, {600, 90}, {0, -70}, 52));
    ShrinkToFit(*MakeLabel(t, "Help", "Start, then tap the strip (or Space) on each note you hear",
                           {0.5f, 1.0f}, {640, 50}, {0, -140}, 26));

    // Kept asleep until the end of the function, so that the controller does not wake before its
    // player, texts, slider and note factory are set.
    auto* controllerObject = engine::GameObject::Create("SettingMusicDelayController", t);
    controllerObject->SetActive(false);
    controllerObject->AddComponent<MusicPlayer>();
    auto* c = controllerObject->AddComponent<SettingMusicDelayController>();
    c->musicPlayer = controllerObject->GetComponent<MusicPlayer>();
    engine::Ref<SettingMusicDelayController> screen(c);

    // The strip: its left half is the lead-in, the song start sits at its middle; the line is the
    // strip's bottom edge and the notes fall onto it.
    engine::GameObject* viewport = engine::GameObject::Create("Viewport", t);
    // The mask cuts off notes outside this 600 by 480 window. The "Touch" area below repeats the
    // same size and offset, and `viewportHalfWidth` is half of this width, so the three have to be
    // changed together.
    PlaceRect(viewport, {0.5f, 1.0f}, {600, 480}, {0, -440});
    viewport->AddComponent<engine::ui::RectMask>();
    engine::ui::RectTransform* line =
        Bar(viewport->transform(), "Line", {600, 6}, {0, 20}, engine::Color::White());
    (void)line;
    engine::GameObject* container = engine::GameObject::Create("Timeline", viewport->transform());
    // The offset of 20 equals the height of the line above the viewport's lower edge. With the
    // pivot at the corner, the container's origin lies at the left edge at the line's height, so a
    // note at y = 0 is level with the line.
    auto* crect = PlaceRect(container, {0.0f, 0.0f}, {10, 10}, {0, 20});
    crect->SetPivot({0, 0});
    c->listNoteContainer = crect;
    c->viewportHalfWidth = 300.0f;
    // The controller calls this when it needs a note, so the factory captures nothing from this
    // function and works only with the `parent` it is given. A new note starts at the parent's
    // lower left corner, and its offset label is a child, so it moves along with the note.
    c->makeNoteView = [](engine::Transform* parent) {
        MusicNoteUI view;
        engine::GameObject* go = engine::GameObject::Create("Note", parent);
        auto* rect = PlaceRect(go, {0.0f, 0.0f}, {36, 36}, {0, 0});
        go->AddComponent<engine::ui::Image>()->color = {0.3f, 0.8f, 1.0f, 1.0f};
        view.rect = rect;
        view.offsetTimeText = MakeLabel(go->transform(), "Offset", "", {0.5f, 1.0f}, {120, 30}, {0, 30}, 20);
        return view;
    };

    // The strip itself is the tap area while the test runs.
    c->btnTouch = BuildTapArea(t, "Touch", {600, 480}, {0, -440}, [screen](double time) {
        // The tap's own time is passed on, so the controller measures with it and not with the
        // moment at which this handler runs.
        if (screen) screen->HandleTouchAt(time);
    });

    c->offsetText = MakeLabel(t, "OffsetText", "OffsetTime: 0ms", {0.5f, 1.0f}, {600, 50}, {0, -700}, 32);
    c->txtMeasurement = MakeLabel(t, "Measurement", "", {0.5f, 1.0f}, {620, 44}, {0, -745}, 26);

    // The slider: a bar with a handle, its range labels and its value.
    engine::GameObject* sliderObject = engine::GameObject::Create("OffsetSlider", t);
    PlaceRect(sliderObject, {0.5f, 1.0f}, {440, 24}, {0, -800});
    sliderObject->AddComponent<engine::ui::Image>()->color = {0.3f, 0.3f, 0.4f, 1};
    auto* slider = sliderObject->AddComponent<engine::ui::Slider>();
    engine::GameObject* handle = engine::GameObject::Create("Handle", sliderObject->transform());
    auto* hrect = PlaceRect(handle, {0.5f, 0.5f}, {24, 40}, {0, 0});
    handle->AddComponent<engine::ui::Image>()->color = {1.0f, 0.8f, 0.2f, 1};
    // The slider needs to be told which rect is its handle; being a child of the bar is not enough
    // of a link here.
    slider->handleRect = hrect;
    c->offsetTimeSlider = slider;
    // The new value is ignored because the controller holds the slider itself in
    // `offsetTimeSlider`.
    slider->onValueChanged.AddListener([screen](float) {
        if (screen) screen->OnOffsetTimeSliderChanged();
    });
    // The range labels sit between the slider's ends and the screen's edges, which leave them 92
    // units of the 640-wide layout.
    c->minOffsetTimeSliderText = MakeLabel(t, "SliderMin", "", {0.5f, 1.0f}, {88, 40}, {-270, -800}, 20);
    // At 270 with a width of 88 the label covers 226 to 314, between the bar's end at 220 and the
    // layout's edge at 320. The minimum label mirrors this on the left.
    c->maxOffsetTimeSliderText = MakeLabel(t, "SliderMax", "", {0.5f, 1.0f}, {88, 40}, {270, -800}, 20);
    ShrinkToFit(*c->minOffsetTimeSliderText);
    ShrinkToFit(*c->maxOffsetTimeSliderText);
    c->currentOffsetTimeSliderText = MakeLabel(t, "SliderValue", "", {0.5f, 1.0f}, {200, 40}, {0, -840}, 28);

    auto* start = MakeButton(t, "Start", "Start", {180, 66}, {-210, -900});
    auto* apply = MakeButton(t, "Apply", "Apply", {180, 66}, {0, -900});
    auto* save = MakeButton(t, "Save", "Save", {180, 66}, {210, -900});
    auto* replay = MakeButton(t, "Replay", "Replay", {180, 66}, {-110, -975});
    auto* back = MakeButton(t, "Back", "Back", {180, 66}, {110, -975});
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    // These three are handed over as whole objects, so the controller can switch them on and off
    // as the test goes on. Apply and Back are wired below but not given to it.
    c->btnStart = start->gameObject();
    c->btnSave = save->gameObject();
    c->btnReplay = replay->gameObject();
    start->onClick.AddListener([screen] {
        if (screen) screen->StartChecking();
    });
    apply->onClick.AddListener([screen] {
        if (screen) screen->ApplyOffsetTimeToSlider();
    });
    save->onClick.AddListener([screen] {
        if (screen) screen->SaveOffsetTime();
    });
    replay->onClick.AddListener([screen] {
        if (screen) screen->OnReplay();
    });
    // The listener takes its own copy of `back_`, so the caller's function may be a temporary.
    back->onClick.AddListener(back_);
    // Last for the same reason as on the settings page: the controller wakes with all its fields
    // filled.
    controllerObject->SetActive(true);
}

// Builds the tap-to-beat calibration under `t`; `back` leaves it (also after Done).
void BuildAdjustLatencyPage(engine::Transform* t, const std::function<void()>& back_) {
    ShrinkToFit(*MakeLabel(t, "Title", "Tap to the beat", {0.5f, 1.0f}, {600, 90}, {0, -70}, 56));
    ShrinkToFit(*MakeLabel(t, "Help", "Tap the pad (or Space) on each beat you hear", {0.5f, 1.0f}, {640, 50},
                           {0, -140}, 28));

    // The pad under the line, drawn below the falling note: a finger or the mouse taps the beat there.
    engine::GameObject* pad = BuildTapArea(t, "TapPad", {560, 240}, {0, -650}, nullptr);
    // The caption fills the whole pad, which works only because MakeLabel's texts take no clicks
    // and so leave the taps to the pad.
    MakeLabel(pad->transform(), "Caption", "TAP", {0.5f, 0.5f}, {560, 240}, {0, 0}, 64)->color = {1, 1, 1,
                                                                                                  0.6f};

    // The track: the line sits at local height 0 of this panel, the note falls onto it.
    engine::GameObject* track = engine::GameObject::Create("Track", t);
    // Bars are anchored to the bottom centre of their parent, so this small panel's lower edge is
    // the zero height that the line, the note and both markers are measured from.
    PlaceRect(track, {0.5f, 1.0f}, {10, 10}, {0, -460});
    engine::Transform* tt = track->transform();
    Bar(tt, "Line", {420, 6}, {0, 0}, engine::Color::White());

    auto* controllerObject = engine::GameObject::Create("SettingAdjustLatencyAudioController", t);
    controllerObject->SetActive(false);
    auto* c = controllerObject->AddComponent<SettingAdjustLatencyAudioController>();
    engine::Ref<SettingAdjustLatencyAudioController> calibration(c);
    // Set before the note is made, because the next line uses it as the starting height: the note
    // begins 280 units above the line.
    c->defaultNoteHeight = 280.0f;
    c->noteTransform = Bar(tt, "Note", {90, 40}, {0, c->defaultNoteHeight}, {0.3f, 0.8f, 1.0f, 1.0f});
    c->lineTransform = Bar(tt, "OffsetMarker", {460, 4}, {0, 0}, {1.0f, 0.8f, 0.2f, 1.0f});
    // Parked 9999 units up, far outside the screen, so that no tap marker shows before the first
    // tap although the object is active.
    c->lineTouchTransform = Bar(tt, "TapMarker", {460, 4}, {0, 9999}, {1.0f, 0.3f, 0.3f, 1.0f});
    c->offsetTimeTouchText = MakeLabel(t, "TapReading", "", {0.5f, 1.0f}, {160, 50}, {235, -460}, 32);
    c->txtMeasurement = MakeLabel(t, "Measurement", "", {0.5f, 1.0f}, {620, 50}, {0, -820}, 28);
    // Completes the pad made at the top, now that there is a controller for the taps to go to.
    pad->GetComponent<CalibrationTapArea>()->onTap = [calibration](double time) {
        if (calibration) calibration->OnClickButtonTouchNote(time);
    };

    auto* minus = MakeButton(t, "OffsetMinus", "-", {90, 70}, {-200, -900});
    c->offsetTimeText = MakeLabel(t, "Offset", "", {0.5f, 1.0f}, {260, 70}, {0, -900}, 40);
    auto* plus = MakeButton(t, "OffsetPlus", "+", {90, 70}, {200, -900});
    // The last row stands on the banner's strip, where the player's thumb can still reach it.
    const float lastRow = TopOffsetAboveBanner(70);
    // The 70 passed to TopOffsetAboveBanner is the height of these buttons, so the two have to be
    // changed together. Widths of 190 at a spacing of 205 leave 15 units between neighbours.
    auto* reset = MakeButton(t, "Reset", "Reset", {190, 70}, {-205, lastRow});
    auto* done = MakeButton(t, "Done", "Done", {190, 70}, {0, lastRow});
    auto* back = MakeButton(t, "Back", "Back", {190, 70}, {205, lastRow});
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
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
    back->onClick.AddListener(back_);
    // Done and Back leave by the same road; the controller gets its own copy to call when Done has
    // finished.
    c->onDone = back_;
    controllerObject->SetActive(true);
}

// Passing through the settings scene does not disturb the return scene: going Home, settings, note
// test, back to settings, then Back still ends at Home, because the settings screens are never
// recorded.
void BackToSettings() {
    engine::SceneManager::LoadScene(SettingsSceneNames::SCENE_SETTING);
}

// The run services come before everything else, since building the page already reads settings and
// asks the translator for captions.
void BuildSetting(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = MakeCanvas("Canvas");
    root->AddComponent<MenuSceneController>();
    // ReturnScene() is called inside the lambda, so the destination is looked up when Back is
    // pressed, not when the screen is built.
    BuildSettingsPage(SafeArea(root),
                      {[] { engine::SceneManager::LoadScene(ReturnScene()); },
                       [] { engine::SceneManager::LoadScene(SettingsSceneNames::SCENE_ADJUST_LATENCY); },
                       [] { engine::SceneManager::LoadScene(SettingsSceneNames::SCENE_MUSIC_DELAY); }});
}

void BuildMusicDelay(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = MakeCanvas("Canvas");
    root->AddComponent<MenuSceneController>();
    // BackToSettings converts to the std::function the page expects; the overlay passes a page
    // switch in its place.
    BuildMusicDelayPage(SafeArea(root), BackToSettings);
}

void BuildAdjustLatency(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = MakeCanvas("Canvas");
    root->AddComponent<MenuSceneController>();
    BuildAdjustLatencyPage(SafeArea(root), BackToSettings);
}
} // namespace

// Returns the overlay's root, still inactive. `opener` may be null, in which case the caller has
// to bring the overlay up by other means; `pausePanel` is only passed on to SettingsOverGame.
engine::GameObject* BuildSettingsOverGame(engine::GameObject* pausePanel, engine::ui::Button* opener) {
    // Above the game's canvas, so it takes every pointer while it is up.
    engine::GameObject* root = MakeCanvas("SettingsOverGame");
    // Hidden while it is built: its screens wake when the player opens them, not with the game.
    root->SetActive(false);
    root->GetComponent<engine::ui::Canvas>()->sortingOrder = 100;
    // Placed under the root and not in the safe area, so that it also covers the strips beside
    // notches. It is created before the pages and therefore lies behind them, and its full alpha
    // hides the game.
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", root->transform());
    auto* rect = engine::ui::RectTransform::Ensure(backdrop);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    backdrop->AddComponent<engine::ui::Image>()->color = {0.08f, 0.06f, 0.14f, 1.0f};
    // The pages' switch lives beside the canvas, so that it can be found while they are hidden.
    auto* pages = engine::GameObject::Create("SettingsOverGamePages")->AddComponent<SettingsOverGame>();
    pages->root = root;
    pages->pausePanel = pausePanel;
    engine::Transform* safe = SafeArea(root);
    // The three pages fill the same safe area on top of one another, so no more than one of them
    // should be active at a time.
    pages->settingsPage = MakePage(safe, "SettingsPage");
    pages->tapToBeatPage = MakePage(safe, "TapToTheBeat");
    pages->noteTestPage = MakePage(safe, "NoteDelayTest");
    engine::Ref<SettingsOverGame> ref(pages);
    // Turns a method of SettingsOverGame into a callback that does nothing once that object is
    // gone. Method and Ref are copied into the inner lambda, so the result can outlive this
    // function.
    auto act = [ref](void (SettingsOverGame::*step)()) {
        return [ref, step] {
            if (ref) (ref.Get()->*step)();
        };
    };
    // The same builders as for the scenes, but with page switches as their roads: moving between
    // the settings screens loads no scene, so the paused game underneath stays as it is.
    BuildSettingsPage(pages->settingsPage->transform(),
                      {act(&SettingsOverGame::Close), act(&SettingsOverGame::ShowTapToBeat),
                       act(&SettingsOverGame::ShowNoteTest)});
    BuildAdjustLatencyPage(pages->tapToBeatPage->transform(), act(&SettingsOverGame::ShowSettings));
    BuildMusicDelayPage(pages->noteTestPage->transform(), act(&SettingsOverGame::ShowSettings));
    // The settings page keeps its own active flag and is the only one of the three to do so; the
    // inactive root hides it all the same.
    pages->tapToBeatPage->SetActive(false);
    pages->noteTestPage->SetActive(false);
    if (opener) opener->onClick.AddListener(act(&SettingsOverGame::ShowSettings));
    return root;
}

// May be called again, for example after the scene manager was reset: it then starts with one
// listener and with Home as the return scene.
void RegisterSettingsScenes() {
    engine::SceneManager::Register(SettingsSceneNames::SCENE_SETTING, BuildSetting);
    engine::SceneManager::Register(SettingsSceneNames::SCENE_ADJUST_LATENCY, BuildAdjustLatency);
    engine::SceneManager::Register(SettingsSceneNames::SCENE_MUSIC_DELAY, BuildMusicDelay);
    // A reset of the scene manager forgets its listeners, so each registration listens afresh.
    static engine::SignalConnection listening = 0;
    // The connection is kept in a static so that a repeated call can drop the earlier listener
    // first; otherwise each call would add another one.
    engine::SceneManager::sceneLoaded().Disconnect(listening);
    // Starts over at Home, so that a name recorded before a reset is not used as a destination
    // afterwards.
    ReturnScene() = SceneNames::SCENE_HOME;
    // Loading a game scene "X" stores "X"; loading a settings screen after it leaves "X" in place,
    // so Back finds it. The load mode is ignored, so every kind of load counts, and a null scene
    // is skipped.
    listening = engine::SceneManager::sceneLoaded().Connect([](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene && !IsSettingsScene(scene->name())) ReturnScene() = scene->name();
    });
}

} // namespace game
