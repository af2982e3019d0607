// The character select scene: one tab per cosmetic picker (hero, partner, opponent, note skin,
// stage background, song music, health bar, touch effect, combo text) and the character-test
// characters. Every picker shares one panel layout: the preview above (a world object), the
// item's name, description and buttons, then its recycling list.
//
// Index: widgets - the picker panel - the pickers - the character-test panel - the scene.

#include "game/scenes/CharacterSelectScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/online/delivery/DownloadManager.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/presentation/widgets/ObjectEnableConditions.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/presentation/widgets/SmallWidgets.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/CharacterTestPanelBuilding.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SkillBarBuilding.h"
#include "game/screens/MenuSceneController.h"
#include "game/screens/RunServices.h"
#include "game/selection/CharacterDetailUI.h"
#include "game/selection/CharacterItemUI.h"
#include "game/selection/CharacterResourceCollectionController.h"
#include "game/selection/CharacterSelectCell.h"
#include "game/selection/CharacterTestSongUI.h"
#include "game/selection/CharacterVoiceButton.h"
#include "game/selection/ColorPicker.h"
#include "game/selection/ListCharacterController.h"
#include "game/selection/ListNoteSelect.h"
#include "game/selection/ListSongSelectController.h"
#include "game/selection/MapSelect.h"
#include "game/selection/MapSelectListLoad.h"
#include "game/selection/ObjectListControllers.h"
#include "game/selection/SelectCharacterViewUI.h"
#include "game/selection/songs/TabHeader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

// Anchors are fractions of the parent, with y growing upwards. From TOP a negative y offset
// therefore runs down the screen: the item's name at {0, -560} sits 560 below the upper edge.
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 CENTRE{0.5f, 0.5f};
// Where the preview stands in the world (the upper part of the screen).
constexpr engine::Vec3 PREVIEW_AT{0, 2.0f, 0};

// --- Widgets ---

engine::ui::Button* MakeButton(Transform* parent, const std::string& name, const std::string& caption,
                               Vec2 size, Vec2 offset, std::function<void()> onClick, Vec2 anchor = TOP) {
    // An empty `onClick` adds no listener. The voice button and the Test tab use this, since their
    // handlers need a component that can be added only once the button exists. The caption is a
    // child object that other code here looks up by the name "Caption".
    GameObject* go = GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    MakeCaption(go->transform(), caption, size, 24);
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::ui::Image* Panel(Transform* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset,
                         engine::Color tint) {
    return MakeTintedPanel(parent, name, anchor, size, offset, tint);
}

// A status word at the parent's right edge. The text shrinks to stay within 120 by 30, so a longer
// caption does not run over the item's text.
engine::ui::Text* Marker(Transform* parent, const std::string& name, const std::string& caption, Vec2 offset,
                         engine::Color color) {
    auto* label = MakeLabel(parent, name, caption, {1.0f, 0.5f}, {120, 30}, offset, 20);
    ShrinkToFit(*label);
    label->color = color;
    return label;
}

// The row template: icon, text, and the lock, in-use and selection marks.
CharacterSelectCell* BuildRowTemplate(Transform* parent, CharacterSelect* list) {
    // Builds the single row that the list uses as its cell view, and leaves it inactive. The
    // height of 110 has to agree with the rowHeight set in BuildPicker, or rows would overlap or
    // drift apart.
    GameObject* row = GameObject::Create("PickerRow", parent);
    PlaceRect(row, TOP, {600, 110});
    auto* back = row->AddComponent<engine::ui::Image>();
    back->sprite = LoadSprite("sprites/ui/panel.png");
    back->type = engine::ui::ImageType::SLICED;
    back->border = {20, 20, 20, 20};
    back->color = {0.85f, 0.9f, 1.0f, 1.0f};
    auto* cell = row->AddComponent<CharacterSelectCell>();
    // The cell points back to its picker, so this template belongs to one list and cannot be
    // shared between pickers.
    cell->BGSelect = list;
    Transform* t = row->transform();
    GameObject* select = GameObject::Create("Select", t);
    PlaceRect(select, CENTRE, {600, 110});
    // The highlight covers the full 600 by 110 row. Its alpha of 0.45 lets the content show
    // through, and with raycasts off a tap still reaches the row's own button.
    auto* frame = select->AddComponent<engine::ui::Image>();
    frame->color = {1.0f, 0.85f, 0.2f, 0.45f};
    frame->raycastTarget = false;
    cell->gSelect = select;
    cell->image = MakePicture(t, "Icon", {0.0f, 0.5f}, {90, 90}, {60, 0});
    cell->text = MakeLabel(t, "Text", "", {0.0f, 0.5f}, {330, 100}, {290, 0}, 22);
    cell->text->alignment = engine::ui::TextAnchor::MIDDLE_LEFT;
    // The two marks are 30 high and their offsets lie 44 apart (22 and -22), which leaves a gap of
    // 14, so both can be shown at once.
    cell->gLock = Marker(t, "Lock", "LOCKED", {-70, 22}, {0.8f, 0.2f, 0.2f, 1.0f})->gameObject();
    cell->gInUse = Marker(t, "InUse", "IN USE", {-70, -22}, {0.1f, 0.55f, 0.2f, 1.0f})->gameObject();
    // Shared by the row's button and the download button, which call different methods of the same
    // cell: a tap on the row goes to OnClick, a tap on GET to OnClickDownloadButton.
    engine::Ref<CharacterSelectCell> self(cell);
    row->AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    // An item that comes as a download: its button, and the share done while it downloads.
    auto* download = MakeButton(t, "DownloadButton", "GET", {110, 56}, {-195, 0},
                                [self] {
                                    if (self) self->OnClickDownloadButton();
                                },
                                {1.0f, 0.5f});
    cell->downloadButton = download->gameObject();
    // The cell gets the caption as a field of its own so that the text can be changed later. The
    // lookup result is used without a test, so MakeButton has to keep naming that child "Caption".
    cell->downloadCaption =
        download->transform()->Find("Caption")->gameObject()->GetComponent<engine::ui::Text>();
    auto* loading =
        Panel(download->transform(), "Loading", CENTRE, {110, 56}, {0, 0}, {0.1f, 0.2f, 0.45f, 0.92f});
    // This overlay is as large as the download button and nearly opaque, so it hides GET behind
    // the percentage. With raycasts off, presses go through it to the button.
    loading->raycastTarget = false;
    cell->downloadProgress = MakeLabel(loading->transform(), "Progress", "0%", CENTRE, {110, 50}, {0, 0}, 24);
    cell->downloadLoading = loading->gameObject();
    // Overlay and button both start off, so a row whose item needs no download shows neither.
    loading->gameObject()->SetActive(false);
    download->gameObject()->SetActive(false);
    row->SetActive(false);
    return cell;
}

// --- The picker panel ---

// Builds the panel `name` with a picker of type L under the canvas; the preview root is a world
// object of its own, or a rectangle of the panel for previews that are UI (health bars).
template <class L>
L* BuildPicker(Transform* canvas, const std::string& name, const std::string& selectId,
               const std::string& prefabFolder, float previewScale, bool uiPreview = false) {
    // L has to derive from CharacterSelect: the handlers and the row template use the picker
    // through that base. `selectId` and `prefabFolder` are handed on as given, for example "MAP-"
    // and "maps" for the stages. What a single picker needs beyond this shared layout is added by
    // the caller on the returned list.
    GameObject* panel = GameObject::Create(name, canvas);
    auto* rect = engine::ui::RectTransform::Ensure(panel);
    // Anchors from corner to corner with no size delta make the panel as large as the canvas, so
    // TOP offsets inside it measure from the top of the screen.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    // Switched off before the picker is added, so the wiring below is complete by the time the
    // panel is first shown.
    panel->SetActive(false);
    auto* list = panel->AddComponent<L>();
    list->selectId = selectId;
    list->prefabFolder = prefabFolder;
    list->customScale = previewScale;
    engine::Ref<CharacterSelect> picker(list);
    Transform* t = panel->transform();

    // With a null parent the preview stands in the world, outside the panel's hierarchy. Hiding
    // the panel does not hide it then; that has to go through tCharacterShow. A UI preview is a
    // child of the panel and disappears with it.
    GameObject* show = GameObject::Create(name + "Preview", uiPreview ? t : nullptr);
    if (uiPreview)
        PlaceRect(show, TOP, {600, 200}, {0, -380});
    else
        show->transform()->SetPosition(PREVIEW_AT);
    list->tCharacterShow = show;

    // The offsets read from top to bottom: name 560, description 600, buttons 665, guide 718, and
    // the list from 745. Making one of these taller means shifting those below it.
    list->tName = MakeLabel(t, "Name", "", TOP, {600, 40}, {0, -560}, 30);
    list->tDescription = MakeLabel(t, "Description", "", TOP, {600, 50}, {0, -600}, 20);
    list->guideText = MakeLabel(t, "Guide", "", TOP, {600, 30}, {0, -718}, 20);
    list->guideText->color = {1.0f, 0.6f, 0.2f, 1.0f};

    // The four buttons share one line, 150 apart and 140 wide: -225, -75, 75 and 225. Their
    // positions are fixed, so hiding one leaves a gap and does not move the rest.
    list->gButtonUse = MakeButton(t, "Use", "USE", {140, 60}, {-225, -665}, [picker] {
                           if (picker) picker->OnPreviewUse();
                       })->gameObject();
    auto* coin = MakeButton(t, "UnlockCoin", "", {140, 60}, {-75, -665}, [picker] {
        if (picker) picker->OnUnlockWithCoin();
    });
    list->gButtonUnlockCoin = coin->gameObject();
    // The coin button shows an icon and a price, so its generic caption is hidden to keep it from
    // lying under them.
    if (auto* caption = coin->gameObject()->transform()->Find("Caption"))
        caption->gameObject()->SetActive(false);
    MakePicture(coin->transform(), "CoinIcon", {0.0f, 0.5f}, {36, 36}, {28, 0})->sprite =
        LoadSprite("sprites/ui/icon_coin.png");
    list->tCoinNumber = MakeLabel(coin->transform(), "Price", "0", CENTRE, {90, 50}, {18, 0}, 24);
    auto* ads = MakeButton(t, "UnlockAds", "", {140, 60}, {75, -665}, [picker] {
        if (picker) picker->OnPreviewUnlockWithAds();
    });
    list->gButtonUnlockAds = ads->gameObject();
    // The extra `template` is needed because this is a function template: the button is made with
    // a lambda, whose type depends on L, so the compiler has to be told that GetComponent is a
    // template name.
    list->tAdsButtonText =
        ads->transform()->Find("Caption")->gameObject()->template GetComponent<engine::ui::Text>();
    auto* inUse = MakePicture(ads->transform(), "InUse", {0.0f, 0.5f}, {34, 34}, {22, 0});
    inUse->sprite = LoadSprite("sprites/ui/icon_ad.png");
    // This field holds the ad icon at the button's left end. As an object of its own it can be
    // switched without touching the caption.
    list->gAdsButtonInUse = inUse->gameObject();
    GameObject* voice = MakeButton(t, "Voice", "", {140, 60}, {225, -665}, {})->gameObject();
    auto* voiceButton = voice->AddComponent<CharacterVoiceButton>();
    // The two labels lie on the same spot, so one of them has to be off for the other to be
    // readable.
    voiceButton->gEnable =
        MakeLabel(voice->transform(), "On", "VOICE ON", CENTRE, {140, 50}, {0, 0}, 20)->gameObject();
    voiceButton->gDisable =
        MakeLabel(voice->transform(), "Off", "VOICE OFF", CENTRE, {140, 50}, {0, 0}, 20)->gameObject();
    engine::Ref<CharacterVoiceButton> voiceRef(voiceButton);
    voice->GetComponent<engine::ui::Button>()->onClick.AddListener([voiceRef] {
        if (voiceRef) voiceRef->OnTogged();
    });
    list->gButtonVoice = voice;
    list->voiceButton = voiceButton;
    // The four buttons start hidden, so a panel offers no action until one is switched on. The
    // fields are read with Get() so that the braced list has a single element type, the plain
    // pointer that `voice` already is.
    for (GameObject* g :
         {list->gButtonUse.Get(), list->gButtonUnlockCoin.Get(), list->gButtonUnlockAds.Get(), voice})
        g->SetActive(false);

    // The list: a clipped view with a recycling list of rows, under the buttons and ending on the
    // banner's strip, so that its last row scrolls into full view.
    constexpr float LIST_TOP = 745;
    // The list takes whatever the layout leaves between 745 and the banner's strip, so raising
    // LIST_TOP shortens it and does not push it into the banner.
    constexpr float LIST_HEIGHT = LAYOUT_HEIGHT - BANNER_ROOM - LIST_TOP;
    auto* view = Panel(t, "List", TOP, {620, LIST_HEIGHT}, {0, TopOffsetAboveBanner(LIST_HEIGHT)},
                       {0.25f, 0.27f, 0.4f, 1.0f});
    // The view is 620 wide and a row 600; the -20 makes up that difference.
    MakeVerticalScroll(view->gameObject(), {-20, 0});
    auto* recycling = view->gameObject()->AddComponent<engine::ui::RecyclingList>();
    recycling->spacing = 8;
    recycling->paddingTop = 8;
    recycling->paddingBottom = 8;
    list->scroller = recycling;
    // Has to equal the height of the template row. With a spacing of 8 the rows repeat every 118,
    // and the padding of 8 puts the third one at 8 + 2 * 118 = 244 below the top of the content.
    list->rowHeight = 110;
    // The template is a child of the panel, not of the scrolling content, so it takes no place
    // among the rows.
    list->cellView = BuildRowTemplate(t, list);
    return list;
}

// An avatar image where the preview stands, for the lists that show one while locked.
engine::ui::Image* BuildAvatar(Transform* panel) {
    // Returned hidden. It sits in the upper part of the panel, where the world preview would
    // otherwise be seen.
    auto* avatar = MakePicture(panel, "Avatar", TOP, {260, 260}, {0, -360});
    avatar->gameObject()->SetActive(false);
    return avatar;
}

// --- The pickers ---

CharacterResourceCollectionController* BuildCharacterPicker(Transform* canvas, const char* name,
                                                            const char* prefix, const char* collection,
                                                            const char* defaultId) {
    // Heroes, partners and opponents go through this one function and differ in panel name, id
    // prefix, collection and default item. They share the "chars" folder and a preview scale of
    // 1.5.
    auto* list = BuildPicker<CharacterResourceCollectionController>(canvas, name, prefix, "chars", 1.5f);
    // For the heroes this gives "characters/collections/heroes".
    list->collectionResourcePath = std::string("characters/collections/") + collection;
    list->listSpriteDefault = {defaultId};
    list->imgCharacterAvatar = BuildAvatar(list->transform());
    list->skillContainer = BuildSkillBar(list->transform(), {0.5f, 1}, {-60, -665}, 64, false);
    return list;
}

// Builds four sliders for the note colour and returns them hidden. Fill colours, names and picker
// channels share one index, in the order red, green, blue, alpha, so reordering one array means
// reordering the others and whatever reads the channels.
ColorPicker* BuildColorPicker(Transform* parent) {
    GameObject* go = GameObject::Create("ColorPicker", parent);
    PlaceRect(go, TOP, {170, 200}, {220, -330});
    auto* picker = go->AddComponent<ColorPicker>();
    const engine::Color fills[4] = {
        {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.25f, 0.4f, 0.95f, 1}, {0.8f, 0.8f, 0.8f, 1}};
    const char* names[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        GameObject* track = GameObject::Create(names[i], go->transform());
        // A step of 48 puts the tracks at -25, -73, -121 and -169, inside the panel's height of
        // 200. A fifth one, at -217, would fall outside.
        PlaceRect(track, TOP, {160, 30}, {0, -25.0f - 48.0f * static_cast<float>(i)});
        track->AddComponent<engine::ui::Image>()->color = {0.3f, 0.3f, 0.35f, 1};
        GameObject* fill = GameObject::Create("Fill", track->transform());
        auto* fillRect = engine::ui::RectTransform::Ensure(fill);
        // With no size delta the fill's extent comes from its anchors alone, so moving those is
        // enough to lengthen or shorten the bar.
        fillRect->SetSizeDelta({0, 0});
        auto* fillImage = fill->AddComponent<engine::ui::Image>();
        fillImage->color = fills[i];
        fillImage->raycastTarget = false;
        auto* slider = track->AddComponent<engine::ui::Slider>();
        slider->fillRect = fillRect;
        // Starts at full without raising a change event, as the picker does not have this channel
        // yet. Four full channels make opaque white, a tint that leaves a sprite's own colours as
        // they are.
        slider->SetValueWithoutNotify(1.0f);
        picker->channels[static_cast<std::size_t>(i)] = slider;
    }
    go->SetActive(false);
    return picker;
}

// The stage picker: the shared panel plus a card with an icon and an info text, and a button that
// previews the stage. World previews are scaled to 0.3, against 1.5 for characters.
MapSelect* BuildMapPicker(Transform* canvas) {
    auto* list = BuildPicker<MapSelect>(canvas, "ListMaps", "MAP-", "maps", 0.3f);
    list->listSpriteDefault = {DEFAULT_MAP_ID};
    Transform* t = list->transform();
    auto* card = Panel(t, "MapCard", TOP, {420, 300}, {0, -360}, {0.9f, 0.9f, 1.0f, 0.9f});
    list->previewContainer = card->gameObject();
    list->iconChar = MakePicture(card->transform(), "Icon", TOP, {150, 150}, {0, -95});
    list->textInfo = MakeLabel(card->transform(), "Info", "", TOP, {400, 110}, {0, -230}, 22);
    card->gameObject()->SetActive(false);
    // A second Ref, typed MapSelect, because the one inside BuildPicker sees the picker through
    // its base class and this handler calls PreviewMap.
    engine::Ref<MapSelect> maps(list);
    list->buttonPreview = MakeButton(t, "PreviewMap", "PREVIEW", {180, 56}, {0, -480}, [maps] {
                              if (maps) maps->PreviewMap();
                          })->gameObject();
    // The card and this button both start off, so the stage panel opens without them until the
    // picker turns them on.
    list->buttonPreview->SetActive(false);
    return list;
}

// --- The scene ---

void BuildCharacterSelect(engine::Scene&) {
    // Opened by a shortcut of another screen: on its picker, and Back leads there again.
    const std::optional<SelectCharacterViewUI::Request> request =
        std::exchange(SelectCharacterViewUI::requested, std::nullopt);
    // Services and the selected-item resources are set up ahead of the pickers. This function ends
    // by opening a picker straight away, so moving these calls down could let that picker run
    // before them.
    EnsureRunServices();
    SelectedCharacterResource::Init();
    SelectedNoteResource::Init();
    SelectedHealthBarResource::Init();
    SelectedTouchEffectResource::Init();
    SelectedComboTextResource::Init();

    auto* cameraObject = GameObject::Create("Main Camera");
    // The camera stands at z -10 and the previews at z 0, which leaves ten units of depth between
    // them.
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::gfx::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = engine::Color(0.12f, 0.1f, 0.2f);

    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    root->AddComponent<MenuSceneController>();
    Transform* t = root->transform();
    MakeLabel(t, "Title", "Characters", TOP, {400, 60}, {0, -40}, 40);
    // Without a request, Back is captioned HOME and leads to the home scene with no sub-screen.
    // Both strings are copied into the handler, because `request` is a local that is gone by the
    // time the button is pressed.
    const std::string backScene = request ? request->backScene : SceneNames::SCENE_HOME;
    const std::string backSubScreen = request ? request->backSubScreen : std::string();
    auto* back =
        MakeButton(t, "Back", request ? "BACK" : "HOME", {120, 56}, {-250, -40}, [backScene, backSubScreen] {
            // The sub-screen is stored under the target scene's name followed by "subScene", and
            // before the load starts, so that the scene can find it there when it is built. With
            // an empty name nothing is written and an earlier value stays as it was.
            if (!backSubScreen.empty())
                engine::store::PreferenceStore::Default().SetString(backScene + "subScene", backSubScreen);
            if (auto* controller = engine::FindObjectOfType<SceneController>())
                controller->LoadScene(backScene);
        });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    GameObject* coins = GameObject::Create("PlayerInfo", t);
    PlaceRect(coins, {1.0f, 1.0f}, {150, 56}, {-85, -40});
    MakePicture(coins->transform(), "Coin", {0.0f, 0.5f}, {40, 40}, {26, 0})->sprite =
        LoadSprite("sprites/ui/icon_coin.png");
    auto* info = coins->AddComponent<PlayerInfo>();
    info->coinText = MakeLabel(coins->transform(), "CoinText", "0", CENTRE, {100, 50}, {20, 0}, 28);

    // The view keeps a reference to each picker, and the tab handlers below go through it. The
    // references have to be filled before the tab loop, which reads them back to give the pickers
    // their tabs.
    auto* view = root->AddComponent<SelectCharacterViewUI>();
    view->listHeroes =
        BuildCharacterPicker(t, CharacterResourceCollectionController::HERO_LIST,
                             CharacterResourceCollection::HERO_PREFIX, "heroes", "default-hero");
    view->listPartners =
        BuildCharacterPicker(t, CharacterResourceCollectionController::PARTNER_LIST,
                             CharacterResourceCollection::PARTNER_PREFIX, "partners", "default-partner");
    view->listOpponents =
        BuildCharacterPicker(t, CharacterResourceCollectionController::OPPONENT_LIST,
                             CharacterResourceCollection::OP_PREFIX, "opponents", "default-op");
    // Kept in a variable of its concrete type first, so that fields such as colorPicker can be set
    // before the view takes it.
    auto* notes = BuildPicker<ListNoteSelect>(t, "ListNotes", "NOTE-", "notes", 1.0f);
    notes->listSpriteDefault = {ListNoteSelect::DEFAULT_NOTE};
    notes->colorPicker = BuildColorPicker(notes->transform());
    view->listNotes = notes;
    view->listMaps = BuildMapPicker(t);
    auto* songs = BuildPicker<ListSongSelectController>(t, "ListSongs", "SONG-", "chars", 1.0f);
    songs->listSpriteDefault = {ListSongSelectController::DEFAULT_SONG_ID};
    view->listSongs = songs;
    // The last argument asks for a UI preview: a health bar is a canvas element, so it is shown in
    // a rectangle of the panel instead of in the world.
    auto* bars = BuildPicker<HealthBarListController>(t, "ListHealthBars", "healthbar-", "healthbars/prefabs",
                                                      1.0f, true);
    bars->listSpriteDefault = {"default-health-bar"};
    // No avatar image is built for this picker, so it is told not to show one for a locked item.
    // The touch effects and combo texts below do the same.
    bars->isShowAvatarWhenLocked = false;
    view->listHealthBars = bars;
    auto* effects = BuildPicker<TouchEffectListController>(t, "ListTouchEffects", "toucheffect-",
                                                           "toucheffects/prefabs", 1.0f);
    effects->listSpriteDefault = {"default-touch-effect"};
    effects->isShowAvatarWhenLocked = false;
    view->listTouchEffect = effects;
    auto* combos =
        BuildPicker<ComboTextListController>(t, "ListComboTexts", "combotext-", "combotexts/prefabs", 1.0f);
    combos->listSpriteDefault = {"default-combo-text"};
    combos->isShowAvatarWhenLocked = false;
    view->listComboText = combos;
    GameObject* characterTest = BuildCharacterTestPanel(t, "CharacterTest");
    characterTest->SetActive(false);
    // This panel is not a CharacterSelect, so it cannot go into one of the picker fields. It is
    // opened through OpenPanel instead.
    view->otherPanels.push_back(characterTest);
    // Opening a picker brings the pickers' display up over the character-test grid.
    auto* display = root->AddComponent<ObjectDisplayController>();
    display->listObjectsDisable.push_back(engine::Ref<GameObject>(characterTest));
    view->objectDisplayController = display;

    // Two rows of tabs.
    engine::Ref<SelectCharacterViewUI> ui(view);
    // The order has to match `pickers` below, since one index runs through both: a swapped pair
    // would still open the right picker but light the wrong tab.
    const std::pair<const char*, void (SelectCharacterViewUI::*)()> tabs[] = {
        {"Hero", &SelectCharacterViewUI::OpenListHeroes},
        {"Partner", &SelectCharacterViewUI::OpenListPartners},
        {"Rival", &SelectCharacterViewUI::OpenListOpponents},
        {"Notes", &SelectCharacterViewUI::OpenListNotes},
        {"Stage", &SelectCharacterViewUI::OpenListMaps},
        {"Music", &SelectCharacterViewUI::OpenListSongs},
        {"Health", &SelectCharacterViewUI::OpenListHealthBars},
        {"Touch", &SelectCharacterViewUI::OpenListTouchEffect},
        {"Combo", &SelectCharacterViewUI::OpenListComboText}};
    // Each picker lights its own tab when it opens, which puts out the others.
    auto* strip = root->AddComponent<TabController>();
    // Gives a button a TabHeader with a bar along its lower edge and adds it to the strip. `strip`
    // is captured as a pointer, so the tabs made with this lambda share one controller.
    const auto lit = [strip](engine::ui::Button* button) {
        auto* header = button->gameObject()->AddComponent<TabHeader>();
        GameObject* barObject = GameObject::Create("Active", button->transform());
        PlaceRect(barObject, {0.5f, 0.0f}, {96, 6}, {0, 5});
        auto* bar = barObject->AddComponent<engine::ui::Image>();
        bar->color = {1.0f, 0.85f, 0.2f, 1.0f};
        bar->raycastTarget = false;
        header->activeLook = engine::Ref<GameObject>(bar->gameObject());
        header->controller = engine::Ref<TabController>(strip);
        // Called once the bar and the controller are in place, so the header has something to put
        // out.
        header->setActive(false);
        strip->tabs.emplace_back(header);
        return engine::Ref<TabHeader>(header);
    };
    CharacterSelect* const pickers[] = {
        view->listHeroes.Get(),     view->listPartners.Get(),    view->listOpponents.Get(),
        view->listNotes.Get(),      view->listMaps.Get(),        view->listSongs.Get(),
        view->listHealthBars.Get(), view->listTouchEffect.Get(), view->listComboText.Get()};
    int i = 0;
    for (const auto& [caption, open] : tabs) {
        // Five tabs to a row: index 0 lands at (-250, -100), 4 at (250, -100), 5 at (-250, -156),
        // and 8, the last, at (125, -156). The slot after that is taken by the Test tab, so a
        // tenth entry here would lie on top of it.
        const float x = -250.0f + 125.0f * static_cast<float>(i % 5);
        const float y = -100.0f - 56.0f * static_cast<float>(i / 5);
        // Copied into a plain variable because not every C++ compiler lets a lambda capture a
        // structured binding. The handler also needs its own copy, since `tabs` ends with this
        // function.
        auto handler = open;
        auto* button = MakeButton(t, std::string("Tab") + caption, caption, {118, 50}, {x, y}, [ui, handler] {
            if (SelectCharacterViewUI* v = ui.Get()) (v->*handler)();
        });
        // The header goes to the picker and not to the click handler, so the right tab also lights
        // when the picker is opened without a click, as at the end of this function. If a picker
        // is missing, its tab gets no header.
        if (CharacterSelect* picker = pickers[i]) picker->tabCharacter = lit(button);
        ++i;
    }
    // The custom-skin tabs follow their remote switches (the stage and music tabs one switch, by
    // value: 1 both, 2 stages only, 3 music only).
    struct TabSwitch {
        // The caption used in `tabs`. The loop below puts "Tab" in front to find the button, so
        // renaming a tab there means renaming it here.
        const char* tab;
        RemoteSwitch name;
        const char* defaultVariableName;
        std::vector<std::int32_t> values; // empty: any value above 0
    };
    const TabSwitch switches[] = {
        {"Stage", RemoteSwitch::CUSTOM_MAP_OR_SONG, "CUSTOM_MAP_OR_SONG_ENABLE", {1, 2}},
        {"Music", RemoteSwitch::CUSTOM_MAP_OR_SONG, "CUSTOM_MAP_OR_SONG_ENABLE", {1, 3}},
        {"Health", RemoteSwitch::CUSTOM_HEALTH_BAR_ENABLE, "CUSTOM_HEALTH_BAR_ENABLE", {}},
        {"Touch", RemoteSwitch::CUSTOM_TOUCH_EFFECT_ENABLE, "CUSTOM_TOUCH_EFFECT_ENABLE", {}},
        {"Combo", RemoteSwitch::CUSTOM_COMBO_TEXT_ENABLE, "CUSTOM_COMBO_TEXT_ENABLE", {}},
    };
    // Tabs without an entry, such as Hero or Notes, get no enable controller here and so follow no
    // switch.
    for (const TabSwitch& entry : switches) {
        engine::Transform* tab = t->Find(std::string("Tab") + entry.tab);
        // An entry whose button is not found is skipped, and the remaining ones are still handled.
        if (!tab) continue;
        ObjectEnableController* controller = nullptr;
        // An empty list takes the plain controller, a filled one the group controller with its
        // accepted values. With the shared stage and music switch at 2, Stage finds 2 in {1, 2}
        // and is on, while Music does not find it in {1, 3} and is off.
        if (entry.values.empty()) {
            controller = tab->gameObject()->AddComponent<ObjectEnableController>();
        } else {
            auto* group = tab->gameObject()->AddComponent<GroupObjectEnableController>();
            group->objectEnableConfigValues = entry.values;
            controller = group;
        }
        controller->name = entry.name;
        controller->defaultVariableName = entry.defaultVariableName;
    }
    engine::Ref<GameObject> testPanel(characterTest);
    // Placed by hand in the tenth slot of the grid. It gets no handler yet, because the handler
    // needs the header, and the header can only be added to a finished button.
    auto* testTab = MakeButton(t, "TabTest", "Test", {118, 50}, {250, -156}, {});
    engine::Ref<TabHeader> testHeader = lit(testTab);
    // No picker stands behind this tab to light it, so the handler lights the header itself and
    // then opens the panel.
    testTab->onClick.AddListener([ui, testPanel, testHeader] {
        if (testHeader) testHeader->setActive(true);
        if (SelectCharacterViewUI* v = ui.Get()) v->OpenPanel(testPanel.Get());
    });
    CommonPopup::AddToScene();
    // The queue of the cells' download buttons.
    GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
    // Opening comes last, when the tabs have been handed to the pickers, so the first picker can
    // light its own. A request may name no picker, in which case the heroes open as they do
    // without a request.
    if (request && request->open)
        (view->*(request->open))();
    else
        view->OpenListHeroes();
}
} // namespace

// The same hero picker for another screen's canvas. It comes back hidden and without a tab, and
// its preview is a world object, so the calling scene has to open it and provide the services, the
// camera and the download queue that the scene above sets up for itself.
CharacterResourceCollectionController* BuildHeroPicker(engine::Transform* canvas) {
    return BuildCharacterPicker(canvas, CharacterResourceCollectionController::HERO_LIST,
                                CharacterResourceCollection::HERO_PREFIX, "heroes", "default-hero");
}

// Stores the builder under the scene's name; nothing is built until that scene is loaded.
void RegisterCharacterSelectScene() {
    engine::SceneManager::Register(SceneNames::SCENE_CHARACTER_SELECT, BuildCharacterSelect);
}

} // namespace game
