/*
 * Builds the mode-select scene: a canvas with the mode buttons, and over it the sub-screens for
 * story, free play, landscape, challenges, duels and character tests, all built up front and
 * switched off. ModeSelectController holds the sub-screens and receives the taps of the mode
 * buttons. The free-play panel and the song card are parameterised, so other modes reuse them
 * through the exported functions at the end. Listeners hold Refs and test them before use. Build
 * order matters: later children cover earlier ones, and list and popup components get their fields
 * filled from the objects made just before.
 */
#include "game/scenes/ModeSelectScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/config/RemoteSwitch.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/landscape/GameLandscapeSongUI.h"
#include "game/online/backend/NetworkConnectionStatus.h"
#include "game/online/delivery/DownloadManager.h"
#include "game/presentation/flow/BannerAds.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/flow/PlayerInfo.h"
#include "game/presentation/widgets/HighScore.h"
#include "game/presentation/widgets/ImageScaleTick.h"
#include "game/presentation/widgets/LinePathUI.h"
#include "game/presentation/widgets/ObjectEnableConditions.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/presentation/widgets/SomethingWentWrong.h"
#include "game/scenes/BannerAreaBuilding.h"
#include "game/scenes/BoostRowBuilding.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/CharacterTestPanelBuilding.h"
#include "game/scenes/CrossPromotionBuilding.h"
#include "game/scenes/DuelListScene.h"
#include "game/scenes/PlayerNamePopupBuilding.h"
#include "game/scenes/RewardScenes.h"
#include "game/scenes/SceneBuilding.h"
#include "game/scenes/SettingsScenes.h"
#include "game/scenes/SongAdsCardTemplate.h"
#include "game/scenes/UnlockedSongPanelBuilding.h"
#include "game/screens/RunServices.h"
#include "game/screens/modeselect/FreePlayController.h"
#include "game/screens/modeselect/ModeLocker.h"
#include "game/screens/modeselect/ModeSelectController.h"
#include "game/selection/pickers/PlayerName.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/BoostItemUI.h"
#include "game/selection/songs/FreePlayTabHeaderController.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectGameNoteDirection.h"
#include "game/selection/songs/SelectMode.h"
#include "game/selection/songs/SelectTapAreaControlMode.h"
#include "game/selection/songs/SongOptionPopup.h"
#include "game/selection/songs/SongUI.h"
#include "game/selection/songs/WeekProgressionUI.h"
#include "game/selection/songs/WeekSelect.h"
#include "game/songs/BPMTick.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace game {
namespace {
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec2;

// Anchors are fractions of the parent, with y growing upwards: {0.5, 1} is the middle of the top
// edge. Offsets from TOP therefore have a negative y to go down.
const Vec2 TOP{0.5f, 1.0f};
const Vec2 CENTRE{0.5f, 0.5f};
// The order counts: Difficulty adds its labels to the selector's list in this order, so a label's
// index is the difficulty's index. Each text is also the label object's name.
const char* DIFFICULTY_NAMES[] = {"Easy", "Normal", "Hard", "Hell"};

// The result always carries an Image; the song card and the download overlay fetch it back with
// GetComponent.
GameObject* Panel(Transform* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset,
                  engine::Color color = {0.1f, 0.1f, 0.16f, 0.96f}) {
    return MakeTintedPanel(parent, name, anchor, size, offset, color)->gameObject();
}

// Has no Image, so it draws nothing itself. It groups children that are placed, shown and hidden
// together.
GameObject* Empty(Transform* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset) {
    GameObject* go = GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    return go;
}

// The object's name and its visible caption are separate. With an empty caption no text is made,
// which suits buttons that get icons or a text whose handle must be kept. An empty onClick leaves
// the button without a listener.
engine::ui::Button* Btn(Transform* parent, const std::string& name, const std::string& caption, Vec2 anchor,
                        Vec2 size, Vec2 offset, std::function<void()> onClick, int fontSize = 28) {
    GameObject* go = GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    go->AddComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/button.png");
    auto* button = go->AddComponent<engine::ui::Button>();
    if (!caption.empty()) MakeCaption(go->transform(), caption, size, fontSize);
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

// An empty path leaves the sprite unset, for images that are filled later or only tinted, such as
// the list slider's handle.
engine::ui::Image* Icon(Transform* parent, const std::string& name, const std::string& path, Vec2 anchor,
                        Vec2 size, Vec2 offset) {
    GameObject* go = GameObject::Create(name, parent);
    PlaceRect(go, anchor, size, offset);
    auto* image = go->AddComponent<engine::ui::Image>();
    if (!path.empty()) image->sprite = LoadSprite(path);
    // Icons mostly lie on buttons; this way a tap on the picture still reaches the button below
    // it.
    image->raycastTarget = false;
    return image;
}

// A full-screen sub-screen: an opaque backdrop over the mode buttons.
GameObject* Screen(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    // A fixed size rather than stretched anchors, the same one the popups' roots use, so that
    // offsets inside these screens are counted from the same edges.
    PlaceRect(go, CENTRE, {640, 1138}, {0, 0});
    go->AddComponent<engine::ui::Image>()->color = {0.07f, 0.07f, 0.12f, 1};
    return go;
}

// A text box with its caption text and placeholder.
engine::ui::InputField* Field(Transform* parent, const std::string& name, const std::string& placeholder,
                              Vec2 anchor, Vec2 size, Vec2 offset) {
    // Typed text and placeholder have the same size and place, so the text appears exactly where
    // the hint stood.
    GameObject* go = Panel(parent, name, anchor, size, offset, {0.95f, 0.95f, 1, 1});
    auto* field = go->AddComponent<engine::ui::InputField>();
    auto* text = MakeLabel(go->transform(), "Text", "", CENTRE, size, {0, 0}, 26);
    text->color = {1, 1, 1, 1};
    field->textComponent = Ref<engine::ui::Text>(text);
    auto* hint = MakeLabel(go->transform(), "Placeholder", placeholder, CENTRE, size, {0, 0}, 24);
    hint->color = {0.45f, 0.45f, 0.55f, 1};
    field->SetPlaceholder(hint);
    return field;
}

// A selector of the four difficulties: one label each, arrows around them.
SelectMode* Difficulty(Transform* parent, const std::string& name, Vec2 anchor, Vec2 offset, bool askAd) {
    // All four labels lie on top of each other in the middle, and the selector picks among them
    // through its list. The arrows take 50 at each end of the 260 width; the remaining 160 holds
    // the 150-wide label with 5 to spare on either side.
    GameObject* go = Empty(parent, name, anchor, {260, 56}, offset);
    auto* select = go->AddComponent<SelectMode>();
    select->askInterstitial = askAd;
    Ref<SelectMode> ref(select);
    for (const char* label : DIFFICULTY_NAMES) {
        auto* text = MakeLabel(go->transform(), label, label, CENTRE, {150, 56}, {0, 0}, 28);
        select->listDifficultMode.emplace_back(text->gameObject());
    }
    Btn(go->transform(), "Prev", "<", {0, 0.5f}, {50, 50}, {25, 0}, [ref] {
        if (ref) ref->PreviousMode();
    });
    Btn(go->transform(), "Next", ">", {1, 0.5f}, {50, 50}, {-25, 0}, [ref] {
        if (ref) ref->NextMode();
    });
    // Has to follow the loop, since it works on the list of labels filled there. Without it the
    // four labels would still be stacked until the first change.
    select->UpdateTextDifficultMode();
    return select;
}

// --- Song card template ---

SongUI* BuildSongCardWith(Transform* parent, SongUI* (*addCard)(GameObject*)) {
    // Builds the whole card and leaves only the component's type to addCard, which must attach a
    // SongUI or a class derived from it. The card holds the controls for an open song, a locked
    // one and one still to be downloaded at the same time; each set is handed to the component as
    // objects it can show or hide.
    GameObject* go = Panel(parent, "SongCard", TOP, {600, 290}, {0, 0});
    SongUI* card = addCard(go);
    // Names the kind of cell for the recycling list. A card variant with other contents needs its
    // own identifier, as the landscape card has.
    card->cellIdentifier = "SongCard";
    card->mainBackground = Ref<engine::ui::Image>(go->GetComponent<engine::ui::Image>());
    Ref<SongUI> ref(card);
    Transform* t = go->transform();
    card->indexTxt = Ref<engine::ui::Text>(MakeLabel(t, "Index", "", {0, 1}, {60, 50}, {40, -36}, 30));
    card->songNameTxt = Ref<engine::ui::Text>(MakeLabel(t, "Name", "", TOP, {380, 50}, {-20, -36}, 34));
    card->singerTxt = Ref<engine::ui::Text>(MakeLabel(t, "Singer", "", TOP, {380, 36}, {-20, -78}, 24));
    // Steps of 34 with 30-wide stars leave gaps of 4: the stars stand at -130, -96 and -62 from
    // the right edge.
    for (int i = 0; i < 3; ++i)
        card->Stars.emplace_back(Icon(t, "Star" + std::to_string(i), "sprites/ui/icon_star.png", {1, 1},
                                      {30, 30}, {-130.0f + 34 * i, -36})
                                     ->gameObject());
    auto* fav = Btn(t, "Favorite", "", {1, 1}, {44, 44}, {-30, -36}, [ref] {
        if (ref) ref->toggleLikeSong();
    });
    // TabHeader serves here as an on/off display: the red or lit look is its activeLook child,
    // while the button stays the same in both states.
    auto* favTab = fav->gameObject()->AddComponent<TabHeader>();
    favTab->activeLook = Ref<GameObject>(
        Icon(fav->transform(), "On", "sprites/ui/icon_heart.png", CENTRE, {36, 36}, {0, 0})->gameObject());
    card->favoriteStar = Ref<TabHeader>(favTab);

    // Open: best score, difficulty, sides, direction, options and play.
    GameObject* open = Empty(t, "UnlockGroup", {0.5f, 0}, {600, 190}, {0, 95});
    card->unlockGroup = Ref<GameObject>(open);
    Transform* o = open->transform();
    card->highScore = Ref<HighScore>(MakeLabel(o, "Highscore", "", TOP, {300, 30}, {-130, -10}, 22)
                                         ->gameObject()
                                         ->AddComponent<HighScore>());
    card->selectMode = Ref<SelectMode>(Difficulty(o, "CardDifficulty", TOP, {-150, -52}, true));
    GameObject* swap = Empty(o, "Swap", TOP, {240, 60}, {150, -52});
    // The two side buttons are made with unset icons, and the images go to the selector to be
    // filled per song. Each side has a selection mark, but only the second has a lock, so only
    // that side can be shown as locked.
    auto* swapSelect = swap->AddComponent<SwapCharacterSelect>();
    Ref<SwapCharacterSelect> swapRef(swapSelect);
    auto* side1 = Btn(swap->transform(), "Side1", "", {0, 0.5f}, {100, 56}, {55, 0}, [swapRef] {
        if (swapRef) swapRef->SelectChar1();
    });
    auto* side2 = Btn(swap->transform(), "Side2", "", {1, 0.5f}, {100, 56}, {-55, 0}, [swapRef] {
        if (swapRef) swapRef->SelectChar2();
    });
    swapSelect->char1Image =
        Ref<engine::ui::Image>(Icon(side1->transform(), "Icon", "", CENTRE, {48, 48}, {0, 0}));
    swapSelect->char2Image =
        Ref<engine::ui::Image>(Icon(side2->transform(), "Icon", "", CENTRE, {48, 48}, {0, 0}));
    swapSelect->gSelect1 = Ref<GameObject>(
        MakeLabel(side1->transform(), "Selected", "*", {1, 1}, {24, 24}, {-12, -12}, 24)->gameObject());
    swapSelect->gSelect2 = Ref<GameObject>(
        MakeLabel(side2->transform(), "Selected", "*", {1, 1}, {24, 24}, {-12, -12}, 24)->gameObject());
    swapSelect->gLockChar2 = Ref<GameObject>(
        Icon(side2->transform(), "Lock", "sprites/ui/icon_lock.png", {0, 1}, {28, 28}, {14, -14})
            ->gameObject());
    card->swapCharacterSelect = swapRef;

    GameObject* dir = Empty(o, "NoteDirection", {0, 0}, {220, 56}, {120, 40});
    auto* direction = dir->AddComponent<SelectGameNoteDirection>();
    Ref<SelectGameNoteDirection> dirRef(direction);
    auto* down = Btn(
        dir->transform(), "NoteDown", "Fall", {0, 0.5f}, {100, 50}, {52, 0},
        [dirRef] {
            if (dirRef) dirRef->SelectGameNoteDown();
        },
        22);
    auto* up = Btn(
        dir->transform(), "NoteUp", "Rise", {1, 0.5f}, {100, 50}, {-52, 0},
        [dirRef] {
            if (dirRef) dirRef->SelectGameNoteUp();
        },
        22);
    // Gives a direction button its "chosen" look: an underscore near the lower edge, switched
    // through a TabHeader as with the favourite heart.
    auto tab = [](engine::ui::Button* b) {
        auto* h = b->gameObject()->AddComponent<TabHeader>();
        h->activeLook = Ref<GameObject>(
            MakeLabel(b->transform(), "On", "_", {0.5f, 0}, {80, 16}, {0, 4}, 20)->gameObject());
        return Ref<TabHeader>(h);
    };
    direction->tabNoteDown = tab(down);
    direction->tabNoteUp = tab(up);
    // Only the rising direction has a lock; falling notes have no locked look on the card.
    direction->iconNoteUpLock = Ref<GameObject>(
        Icon(up->transform(), "Lock", "sprites/ui/icon_lock.png", {1, 1}, {24, 24}, {-10, -10})
            ->gameObject());
    card->selectGameNoteDirection = dirRef;
    card->songOption = Ref<GameObject>(Btn(
                                           o, "OptionsButton", "Options", {0.5f, 0}, {150, 60}, {20, 40},
                                           [ref] {
                                               if (ref) ref->OnClickCustomSongOptionPopup();
                                           },
                                           24)
                                           ->gameObject());
    Btn(o, "PlayButton", "Play", {1, 0}, {150, 60}, {-90, 40}, [ref] {
        if (ref) ref->Play();
    });

    // Locked: the lock and the two ways to open it.
    card->iconLock = Ref<GameObject>(
        Icon(t, "Lock", "sprites/ui/icon_lock.png", {0, 0}, {64, 64}, {70, 70})->gameObject());
    // The lock and both unlock buttons hang on the card, not on the unlock group, so they stay
    // when the group is hidden. They take the same lower part of the card, which is why only one
    // of the two sets can be shown at a time.
    auto* ads = Btn(t, "AdsUnlockButton", "", {0.5f, 0}, {170, 64}, {-20, 70}, [ref] {
        if (ref) ref->viewAdsToUnlock();
    });
    Icon(ads->transform(), "Ad", "sprites/ui/icon_ad.png", {0, 0.5f}, {40, 40}, {30, 0});
    card->numAdsRemainText =
        Ref<engine::ui::Text>(MakeLabel(ads->transform(), "Count", "", CENTRE, {90, 50}, {20, 0}, 26));
    card->unlockButton = Ref<GameObject>(ads->gameObject());
    auto* coin = Btn(t, "CoinUnlockButton", "", {1, 0}, {170, 64}, {-100, 70}, [ref] {
        if (ref) ref->OnClickUnlockByCoin();
    });
    Icon(coin->transform(), "Coin", "sprites/ui/icon_coin.png", {0, 0.5f}, {40, 40}, {30, 0});
    card->numCoinNeedText =
        Ref<engine::ui::Text>(MakeLabel(coin->transform(), "Price", "", CENTRE, {90, 50}, {20, 0}, 26));
    card->unlockByCoinObject = Ref<GameObject>(coin->gameObject());

    // A song that is not in the app: its download, and the share done while it downloads.
    auto* download = Btn(
        t, "DownloadButton", "GET", {1, 1}, {100, 44}, {-60, -90},
        [ref] {
            if (ref) ref->DownloadSong();
        },
        24);
    // The overlay is a child of the download button and has its size: it covers the "GET" caption
    // while active and disappears with the button. Its image lets taps through to the button.
    GameObject* loading =
        Panel(download->transform(), "Loading", CENTRE, {100, 44}, {0, 0}, {0.1f, 0.2f, 0.45f, 0.92f});
    loading->GetComponent<engine::ui::Image>()->raycastTarget = false;
    card->downloadProgressText = Ref<engine::ui::Text>(
        MakeLabel(loading->transform(), "Progress", "0%", CENTRE, {100, 40}, {0, 0}, 22));
    card->downloadLoadingIcon = Ref<GameObject>(loading);
    card->downloadButton = Ref<GameObject>(download->gameObject());
    loading->SetActive(false);
    download->gameObject()->SetActive(false);
    // The card is only a template. Switched off, it stays out of sight under its parent, and
    // whatever copies it has to switch the copy on.
    go->SetActive(false);
    return card;
}

// A card of type Card (the free-play card or a mode's).
template <class Card>
SongUI* BuildSongCard(Transform* parent) {
    // The lambda captures nothing and so converts to the plain function pointer BuildSongCardWith
    // takes. BuildSongCard<SongUI> can in turn be passed as the card maker of BuildFreePlay.
    return BuildSongCardWith(parent, [](GameObject* go) -> SongUI* { return go->AddComponent<Card>(); });
}

engine::ui::RecyclingListCell* BuildNoticeRow(Transform* parent) {
    GameObject* go = Panel(parent, "NoticeRow", TOP, {600, 110}, {0, 0}, {0.3f, 0.2f, 0.1f, 0.95f});
    MakeLabel(go->transform(), "Text", "Earn 3 stars on a song to open the next ones", CENTRE, {580, 100},
              {0, 0}, 24);
    auto* cell = go->AddComponent<engine::ui::RecyclingListCell>();
    // Differs from the song cards' identifier, so a notice row is not reused as a card or the
    // other way round.
    cell->cellIdentifier = "NoticeRow";
    go->SetActive(false);
    return cell;
}

// --- Free play ---

// The thin bar at the list's right edge that shows, and moves, the scroll position (top = 1).
engine::ui::Slider* BuildListSlider(Transform* parent, float height, float topOffset) {
    // Placed 314 right of the middle and 12 wide, the track ends at 320, the edge of the 640-wide
    // screen.
    GameObject* track = Empty(parent, "ListSlider", TOP, {12, height}, {314, topOffset});
    track->AddComponent<engine::ui::Image>()->color = {0.2f, 0.2f, 0.3f, 1};
    auto* slider = track->AddComponent<engine::ui::Slider>();
    slider->direction = engine::ui::SliderDirection::BOTTOM_TO_TOP;
    engine::ui::Image* handle = Icon(track->transform(), "Handle", "", CENTRE, {12, 80}, {0, 0});
    handle->color = {1, 0.8f, 0.2f, 1};
    slider->handleRect =
        Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Ensure(handle->gameObject()));
    // Starts at the top position without telling listeners, so building the bar does not scroll
    // anything.
    slider->SetValueWithoutNotify(1.0f);
    return slider;
}

// Builds one complete song-list screen. The defaults give the portrait free play; the landscape
// list and other modes pass their own object name, title, mode and card maker. The panel is
// returned active, and the caller hides it.
GameObject* BuildFreePlay(Transform* canvas, ModeSelectController* modes,
                          const char* name = ModeSelectController::SUBSCENE_FREE_PLAY,
                          const char* title = "Free play", GameMode mode = GameMode::FreePlay,
                          SongUI* (*makeCard)(Transform*) = BuildSongCard<SongUI>) {
    GameObject* panel = Screen(canvas, name);
    auto* controller = panel->AddComponent<FreePlayController>();
    controller->gameMode = mode;
    Ref<FreePlayController> ref(controller);
    Transform* t = panel->transform();
    MakeLabel(t, "Title", title, TOP, {400, 60}, {0, -40}, 40);
    auto* back = Btn(t, "BackButton", "Back", {0, 1}, {120, 60}, {75, -40}, [ref] {
        if (ref) ref->OnBackButtonClick();
    });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);

    // The list, ending above the bottom banner so that its last card can scroll into view.
    constexpr float LIST_TOP = 260;
    // Whatever the title, tabs, search row and banner leave over. The search row ends at 190 + 30
    // = 220 below the top, so a list starting at 260 keeps 40 clear; moving those rows down means
    // raising LIST_TOP as well.
    constexpr float LIST_HEIGHT = LAYOUT_HEIGHT - BANNER_ROOM - LIST_TOP;
    GameObject* view = Empty(t, "SongList", TOP, {620, LIST_HEIGHT}, {0, TopOffsetAboveBanner(LIST_HEIGHT)});
    MakeVerticalScroll(view, {0, 0});
    auto* recycling = view->AddComponent<engine::ui::RecyclingList>();
    // No gap between cells: the 290-high cards follow each other directly.
    recycling->spacing = 0;

    GameObject* listObject = GameObject::Create("ListSongController", t);
    auto* list = listObject->AddComponent<ListSongController>();
    // The list and the screen's controller each keep the mode, so both must be given the same one.
    list->gameMode = mode;
    list->scroller = Ref<engine::ui::RecyclingList>(recycling);
    // This parent stays active, unlike its children: the card and the notice row each switch
    // themselves off at the end of their builders. A further template put here has to do the same
    // or it will be visible.
    Transform* templates = Empty(t, "Templates", TOP, {600, 300}, {0, 0})->transform();
    SongUI* card = makeCard(templates);
    // New songs use the same template as all others; the list merely has two slots for them.
    list->songPrefab = Ref<SongUI>(card);
    list->songPrefabNew = Ref<SongUI>(card);
    // The ads card is left to the list, which takes the packaged one.
    RegisterSongAdsCardTemplate();
    list->textNoticeSongPrefab = Ref<engine::ui::RecyclingListCell>(BuildNoticeRow(templates));
    list->informText =
        Ref<engine::ui::Text>(MakeLabel(t, "NoResult", "No song found", TOP, {500, 60}, {0, -400}, 30));
    list->informText->gameObject()->SetActive(false);
    controller->listSongController = Ref<ListSongController>(list);
    Ref<ListSongController> listRef(list);

    // Tabs, then the search box at the strip's end.
    GameObject* strip = Empty(t, "Tabs", TOP, {620, 70}, {0, -110});
    auto* tabs = strip->AddComponent<FreePlayTabHeaderController>();
    tabs->listSongController = listRef;
    // The tabs do not exist yet at this point. The header makes them with makeTab, set further
    // down, and then reports through onBuilt, where the all, new and favourite tabs are passed on
    // to the screen's controller.
    tabs->onBuilt = [ref](FreePlayTabHeaderController& built) {
        if (!ref) return;
        ref->tabAllSongs = built.tabAll;
        ref->tabNewsSongs = built.tabNew;
        ref->tabFavoriteSongs = built.tabFavorite;
    };
    auto* search = Field(t, "SearchField", "Search a song", TOP, {300, 60}, {0, -190});
    list->searchInputField = Ref<engine::ui::InputField>(search);
    // Runs at each change of the text, while the Go button asks for a search explicitly. The new
    // text is dropped here, because the list has the field itself in searchInputField.
    search->onValueChanged.AddListener([listRef](std::string) {
        if (listRef) listRef->searchSongValueChange();
    });
    Btn(
        t, "SearchButton", "Go", TOP, {80, 60}, {200, -190},
        [listRef] {
            if (listRef) listRef->searchSong();
        },
        24);
    Btn(
        t, "UnlockAllButton", "Unlock all", TOP, {150, 60}, {-235, -190},
        [listRef] {
            if (listRef) listRef->unlockAllSong();
        },
        22);
    // Same height and offset as the list, so the bar runs exactly beside it.
    list->verticalSlider =
        Ref<engine::ui::Slider>(BuildListSlider(t, LIST_HEIGHT, TopOffsetAboveBanner(LIST_HEIGHT)));
    tabs->makeTab = [](Transform* parent, const std::string& caption, bool weekTab) -> TabHeader* {
        // Read before the panel is added, so the first tab gets 0. Tabs then stand at x = 60, 178,
        // 296 and so on; with 110-wide tabs that leaves gaps of 8. Five tabs end at 532 + 55 =
        // 587, within the 620-wide strip. The strip must hold nothing but tabs, or the count
        // shifts them.
        const int index = static_cast<int>(parent->childCount());
        GameObject* go = Panel(parent, "Tab" + caption, {0, 0.5f}, {110, 60}, {60.0f + 118.0f * index, 0},
                               {0.25f, 0.25f, 0.35f, 1});
        // The index keeps names distinct even if two captions are equal: the first tab with the
        // caption "All" would be "Tab0_All".
        go->name = "Tab" + std::to_string(index) + "_" + caption;
        TabHeader* tab = weekTab ? go->AddComponent<FreePlayTabHeader>() : go->AddComponent<TabHeader>();
        // A week tab's icon stands at its left end: the caption keeps to the room beside it.
        auto* label = weekTab ? MakeLabel(go->transform(), "Caption", caption, CENTRE, {70, 56}, {18, 0}, 22)
                              : MakeLabel(go->transform(), "Caption", caption, CENTRE, {106, 56}, {0, 0}, 22);
        // Captions can be longer than the tab, most of all beside an icon, where 70 units remain
        // instead of 106.
        ShrinkToFit(*label);
        tab->label = Ref<engine::ui::Text>(label);
        GameObject* lit = Panel(go->transform(), "Active", {0.5f, 0}, {100, 8}, {0, 4}, {1, 0.8f, 0.2f, 1});
        tab->activeLook = Ref<GameObject>(lit);
        // The pointer has the base type for both kinds of tab, so the cast tells whether there is
        // an icon slot to fill. Plain tabs give null here and get no icon.
        if (auto* weekTabHeader = dynamic_cast<FreePlayTabHeader*>(tab))
            weekTabHeader->icon =
                Ref<engine::ui::Image>(Icon(go->transform(), "Icon", "", {0, 0.5f}, {30, 30}, {18, 0}));
        Ref<TabHeader> tabRef(tab);
        go->AddComponent<engine::ui::Button>()->onClick.AddListener([tabRef] {
            if (tabRef) tabRef->Select();
        });
        return tab;
    };
    BuildUnlockedSongPanel(t, *controller);
    // The strip holds the tabs in a row; the search box sits under it so it stays reachable.
    controller->subScenes = {};
    (void)modes;
    return panel;
}

// --- Landscape free play ---

// The landscape row: the free-play card whose Rise plays the landscape list's rising notes.
SongUI* BuildLandscapeSongCard(Transform* parent) {
    // The shared builder has already named the card "SongCard"; object name and cell identifier
    // are both replaced so that landscape rows are kept apart from portrait cards when cells are
    // reused.
    SongUI* card = BuildSongCard<GameLandscapeSongUI>(parent);
    card->gameObject()->name = "LandscapeSongCard";
    card->cellIdentifier = "LandscapeSongCard";
    return card;
}

// One choice of the tap-area picker: a button showing the four lanes of its set.
engine::ui::Button* TapAreaChoice(Transform* parent, const std::string& name, const std::string& caption,
                                  Vec2 offset, std::array<Ref<engine::ui::Image>*, 4> lanes,
                                  std::function<void()> onClick) {
    // `lanes` points at four Ref fields of the picker, and the loop below writes the new images
    // straight into them. Callers must list them as left, down, up, right, the order of LANES, or
    // the picker would hold the wrong arrows.
    engine::ui::Button* button = Btn(parent, name, "", TOP, {250, 220}, offset, std::move(onClick));
    MakeLabel(button->transform(), "Caption", caption, TOP, {240, 50}, {0, -40}, 28);
    static const char* const LANES[] = {"left", "down", "up", "right"};
    // The lanes stand at x = -84, -28, 28 and 84, centred on the button; 52-wide arrows in steps
    // of 56 leave gaps of 4.
    for (int lane = 0; lane < 4; ++lane)
        *lanes[static_cast<std::size_t>(lane)] =
            Ref<engine::ui::Image>(Icon(button->transform(), std::string("Lane_") + LANES[lane],
                                        std::string("sprites/notes/receptor_") + LANES[lane] + "_idle.png",
                                        {0.5f, 0}, {52, 52}, {-84.0f + 56.0f * lane, 70}));
    return button;
}

// The picker the landscape rows open before play: which of the two sets the player controls.
void BuildTapAreaPicker(Transform* canvas) {
    // The picker component sits on this root, which stays active, and only the box is switched
    // off. The picker can therefore still be called to show its container while nothing is
    // visible.
    GameObject* root = GameObject::Create("SelectTapAreaControlMode", canvas);
    PlaceRect(root, CENTRE, {640, 1138}, {0, 0});
    auto* picker = root->AddComponent<SelectTapAreaControlMode>();
    Ref<SelectTapAreaControlMode> ref(picker);
    GameObject* box =
        Panel(root->transform(), "TapAreaPicker", CENTRE, {580, 520}, {0, 0}, {0.12f, 0.12f, 0.22f, 0.98f});
    picker->container = Ref<GameObject>(box);
    Transform* t = box->transform();
    MakeLabel(t, "Title", "Choose your lanes", TOP, {480, 60}, {0, -50}, 34);
    auto* one = TapAreaChoice(t, "TapArea1Button", "Left set", {-140, -220},
                              {&picker->left1, &picker->down1, &picker->up1, &picker->right1}, [ref] {
                                  if (ref) ref->OnSelectControlMode1();
                              });
    auto* two = TapAreaChoice(t, "TapArea2Button", "Right set", {140, -220},
                              {&picker->left2, &picker->down2, &picker->up2, &picker->right2}, [ref] {
                                  if (ref) ref->OnSelectControlMode2();
                              });
    // The buttons' own background images go to the picker too, beside the lane images, so it can
    // change the look of a whole choice.
    picker->imageButtonControl1 =
        Ref<engine::ui::Image>(one->gameObject()->GetComponent<engine::ui::Image>());
    picker->imageButtonControl2 =
        Ref<engine::ui::Image>(two->gameObject()->GetComponent<engine::ui::Image>());
    Btn(
        t, "TapAreaPlayButton", "Play", {0.5f, 0}, {240, 80}, {0, 70},
        [ref] {
            if (ref) ref->OnPlaySong();
        },
        34);
    Btn(t, "TapAreaCloseButton", "X", {1, 1}, {56, 56}, {-36, -36}, [ref] {
        if (ref) ref->Hide();
    });
    box->SetActive(false);
}

GameObject* BuildFreePlayLandscape(Transform* canvas, ModeSelectController* modes) {
    GameObject* panel = BuildFreePlay(canvas, modes, ModeSelectController::SUBSCENE_FREE_PLAY_LANDSCAPE,
                                      "Landscape", GameMode::FreePlayLandscape, BuildLandscapeSongCard);
    // Added after the list, so the picker is drawn over it, and under the same panel, so it is
    // hidden together with the landscape screen.
    BuildTapAreaPicker(panel->transform());
    return panel;
}

// The free-play panel's way to its landscape variant (a remote switch can hide it).
void BuildLandscapeEntry(GameObject* freePlay, Ref<ModeSelectController> modes) {
    // Sits in the free-play panel's top right corner, opposite Back, so it is seen only while that
    // panel is open.
    auto* button = Btn(
        freePlay->transform(), "FreePlayLandscapeButton", "Landscape", {1, 1}, {130, 60}, {-70, -40},
        [modes] {
            if (modes) modes->OnClickFreePlayLandscape();
        },
        22);
    auto* enable = button->gameObject()->AddComponent<ObjectEnableController>();
    // This is the key of the remote switch, not a display name; a different text would tie the
    // button to another switch.
    enable->name = RemoteSwitch::FREE_PLAY_LANDSCAPE_MODE;
}

// --- Song options ---

// The shortcuts to the skin pickers, in a row above the boosts.
void BuildPickerShortcuts(Transform* parent, Vec2 anchor, Vec2 offset) {
    GameObject* row = GameObject::Create("PickerShortcuts", parent);
    constexpr Vec2 CELL{74, 50};
    // Cells of 74 in steps of 76 leave gaps of 2. Seven of them make the row 532 wide, with x
    // running from -228 to 228. The start value and the row width both assume seven entries, so
    // adding one means changing them too.
    constexpr float STEP = 76;
    PlaceRect(row, anchor, {STEP * 7, CELL.y}, offset);
    auto* shortcuts = row->AddComponent<BoostItemUI>();
    Ref<BoostItemUI> ref(shortcuts);
    // Pairs each caption with the member function its button calls, so that one loop can build the
    // whole row.
    const std::pair<const char*, void (BoostItemUI::*)()> buttons[] = {
        {"Hero", &BoostItemUI::OnClickListHeroes},       {"Music", &BoostItemUI::OnClickListSongs},
        {"Stage", &BoostItemUI::OnClickListMaps},        {"Notes", &BoostItemUI::OnClickListNotes},
        {"Health", &BoostItemUI::OnClickListHealthBars}, {"Touch", &BoostItemUI::OnClickTouchEffectButton},
        {"Combo", &BoostItemUI::OnClickComboTextButton}};
    float x = -STEP * 3;
    for (const auto& [caption, click] : buttons) {
        // Copied into an ordinary variable because C++17 does not let a lambda capture a
        // structured binding.
        auto handler = click;
        Btn(
            row->transform(), std::string("Shortcut") + caption, caption, CENTRE, CELL, {x, 0},
            [ref, handler] {
                if (BoostItemUI* s = ref.Get()) (s->*handler)();
            },
            16);
        x += STEP;
    }
}

void BuildSongOptions(Transform* canvas) {
    // As with the tap-area picker, the component's root stays active and only the box is shown or
    // hidden.
    GameObject* root = GameObject::Create("SongOptionPopupRoot", canvas);
    PlaceRect(root, CENTRE, {640, 1138}, {0, 0});
    auto* popup = root->AddComponent<SongOptionPopup>();
    Ref<SongOptionPopup> ref(popup);
    GameObject* box =
        // Taller upwards: its bottom row stays clear of the banner.
        Panel(root->transform(), "SongOptionPopup", CENTRE, {560, 860}, {0, 50},
              {0.12f, 0.12f, 0.22f, 0.98f});
    popup->container = Ref<GameObject>(box);
    Transform* t = box->transform();
    MakeLabel(t, "Title", "Song options", TOP, {400, 60}, {0, -44}, 36);
    // Makes a button's "chosen" star and returns it, for the popup to show or hide.
    auto mark = [](engine::ui::Button* b) {
        return Ref<GameObject>(
            MakeLabel(b->transform(), "On", "*", {1, 1}, {30, 30}, {-16, -16}, 30)->gameObject());
    };
    auto* s1 = Btn(t, "OptionSide1", "", TOP, {200, 64}, {-110, -130}, [ref] {
        if (ref) ref->OnSelectCharacter1();
    });
    auto* s2 = Btn(t, "OptionSide2", "", TOP, {200, 64}, {110, -130}, [ref] {
        if (ref) ref->OnSelectCharacter2();
    });
    // A side shows its character: bright and marked when chosen, dimmed when not.
    auto side = [](engine::ui::Button* b, Ref<GameObject>& enable, Ref<GameObject>& disable) {
        // Two icons lie on the same spot, a bright one with a star and a grey one without. They
        // are returned through the references, and the popup shows one of them; the star is a
        // child of the bright icon and follows it.
        engine::ui::Image* on = Icon(b->transform(), "IconOn", "", CENTRE, {44, 44}, {0, 0});
        MakeLabel(on->transform(), "On", "*", {1, 1}, {30, 30}, {-4, -4}, 30);
        engine::ui::Image* off = Icon(b->transform(), "IconOff", "", CENTRE, {44, 44}, {0, 0});
        off->color = {0.45f, 0.45f, 0.5f, 0.8f};
        enable = Ref<GameObject>(on->gameObject());
        disable = Ref<GameObject>(off->gameObject());
    };
    side(s1, popup->character1Enable, popup->character1Disable);
    side(s2, popup->character2Enable, popup->character2Disable);
    auto* nd = Btn(t, "OptionNoteDown", "Falling", TOP, {200, 64}, {-110, -214}, [ref] {
        if (ref) ref->OnSelectNoteDown();
    });
    auto* nu = Btn(t, "OptionNoteUp", "Rising", TOP, {200, 64}, {110, -214}, [ref] {
        if (ref) ref->OnSelectNoteUp();
    });
    popup->noteDownEnable = mark(nd);
    popup->noteUpEnable = mark(nu);
    popup->noteDirectionChoices = {Ref<GameObject>(nd->gameObject()), Ref<GameObject>(nu->gameObject())};
    auto* bot = Btn(t, "OptionBotPlay", "Bot play", TOP, {200, 64}, {0, -298}, [ref] {
        if (ref) ref->OnSelectBotPlay();
    });
    popup->botPlayEnable = mark(bot);
    // The last argument is false here and true for the card's and the week's selector: changing
    // the difficulty in this popup does not set askInterstitial.
    popup->selectMode = Ref<SelectMode>(Difficulty(t, "OptionDifficulty", TOP, {0, -380}, false));
    MakeLabel(t, "TimesLabel", "Start / end (s)", TOP, {400, 40}, {0, -440}, 24);
    popup->startTime =
        Ref<engine::ui::InputField>(Field(t, "StartTime", "start", TOP, {180, 56}, {-100, -500}));
    popup->endTime = Ref<engine::ui::InputField>(Field(t, "EndTime", "end", TOP, {180, 56}, {100, -500}));
    // Both fields share one limit and one handler. Five characters allow entries such as "12345"
    // or "123.4". The handler drops the text, so the popup reads both fields itself and can look
    // at start and end together.
    for (auto* field : {popup->startTime.Get(), popup->endTime.Get()}) {
        field->characterLimit = 5;
        field->onValueChanged.AddListener([ref](std::string) {
            if (ref) ref->OnStartEndTimeValueChanged();
        });
    }
    popup->guideText = Ref<engine::ui::Text>(MakeLabel(t, "Guide", "", TOP, {520, 40}, {0, -560}, 22));
    popup->buttonPlay =
        Ref<GameObject>(Btn(t, "OptionPlayButton", "Play", TOP, {200, 70}, {-110, -640}, [ref] {
                            if (ref) ref->Play();
                        })->gameObject());
    // Lies exactly on the plain Play button. The popup holds both objects and has to keep one of
    // them hidden, or the later one covers the other.
    popup->buttonPlayByAds =
        Ref<GameObject>(Btn(t, "OptionPlayAdsButton", "Play (ad)", TOP, {200, 70}, {-110, -640}, [ref] {
                            if (ref) ref->PlayWithAds();
                        })->gameObject());
    Btn(t, "OptionStoryButton", "Its week", TOP, {200, 70}, {110, -640}, [ref] {
        if (ref) ref->OpenStoryMode();
    });
    Btn(t, "OptionCloseButton", "X", {1, 1}, {56, 56}, {-36, -36}, [ref] {
        if (ref) ref->Hide();
    });
    // These two rows are placed from the bottom edge, all the rest from the top. The shortcuts end
    // 128 + 25 = 153 above the bottom, which is 707 below the top of the 860-high box, and the
    // buttons at 640 end at 675, so 32 stay free between them.
    BuildBoostRow(t, {0.5f, 0.0f}, {0, 44});
    BuildPickerShortcuts(t, {0.5f, 0.0f}, {0, 128});
    box->SetActive(false);
}

// --- Story ---

WeekProgressionItem* BuildWeekNode(Transform* parent, int index) {
    GameObject* go = GameObject::Create("WeekNode" + std::to_string(index), parent);
    // The first node stands at 90 and each next one 170 further on. MakeWeekMap uses the same step
    // for the width of the strip, so the two have to change together.
    PlaceRect(go, {0, 0.5f}, {120, 150}, {90.0f + 170.0f * index, 0});
    auto* item = go->AddComponent<WeekProgressionItem>();
    GameObject* box = Panel(go->transform(), "Container", CENTRE, {110, 140}, {0, 0}, {0.2f, 0.25f, 0.4f, 1});
    item->container = Ref<GameObject>(box);
    // The border is 8 larger than the box in both directions, so a rim of 4 shows around it.
    item->border =
        Ref<GameObject>(Panel(box->transform(), "Border", CENTRE, {118, 148}, {0, 0}, {1, 0.8f, 0.2f, 0.5f}));
    item->weekIcon = Ref<engine::ui::Image>(Icon(box->transform(), "Icon", "", CENTRE, {64, 64}, {0, 14}));
    item->weekName =
        Ref<engine::ui::Text>(MakeLabel(box->transform(), "Name", "", {0.5f, 0}, {110, 30}, {0, 20}, 20));
    item->lockIcon = Ref<engine::ui::Image>(
        Icon(box->transform(), "Lock", "sprites/ui/icon_lock.png", {1, 1}, {36, 36}, {-18, -18}));
    item->clearIcon = Ref<engine::ui::Image>(
        Icon(box->transform(), "Clear", "sprites/ui/icon_star.png", {0, 1}, {36, 36}, {18, -18}));
    // From the node's centre, 70 down is the lower edge of the 140-high box, and 90 is another 20
    // below that.
    item->points = {{0, 0}, {0, -70}, {0, -90}};
    // The lines run behind the box, from the node's centre: straight across to a week that
    // follows, or down, across and up again to one further on.
    engine::ui::Image* piece = Icon(go->transform(), "LinePiece", "", CENTRE, {6, 6}, {0, 0});
    // The piece is only the template the line paths draw with, so it stays hidden itself.
    piece->gameObject()->SetActive(false);
    for (int i = 0; i < WeekProgressionItem::LINE_COUNT; ++i) {
        GameObject* line = Empty(go->transform(), "Line" + std::to_string(i), CENTRE, {0, 0}, {0, 0});
        // Moves the line to the front of the child list, which puts it behind the box made
        // earlier.
        line->transform()->SetSiblingIndex(0);
        auto* path = line->AddComponent<LinePathUI>();
        path->linePrefab = Ref<engine::ui::Image>(piece);
        path->container = Ref<GameObject>(line);
        path->lineThickness = 6.0f;
        item->linePaths.emplace_back(path);
    }
    Ref<WeekProgressionItem> ref(item);
    // Fully transparent: it gives the button an area that receives taps without drawing anything
    // over the map.
    go->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0};
    go->AddComponent<engine::ui::Button>()->onClick.AddListener([ref] {
        // The week is read from the item at the tap, not fixed here to `index`, so it follows
        // whatever the map has assigned to the node. Without a current WeekSelect the tap does
        // nothing.
        if (ref && WeekSelect::ins) WeekSelect::ins->SelectWeek(ref->week);
    });
    return item;
}

// The story map: a horizontal strip with one node per week.
WeekProgressionUI* MakeWeekMap(Transform* t, engine::Vec2 anchor, engine::Vec2 offset) {
    GameObject* view = Panel(t, "WeekMap", anchor, {620, 220}, offset, {0.05f, 0.05f, 0.1f, 1});
    // Clips the nodes that are scrolled beyond the view's edges.
    view->AddComponent<engine::ui::RectMask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollView>();
    scroll->vertical = false;
    GameObject* content = GameObject::Create("Content", view->transform());
    auto* rect = engine::ui::RectTransform::Ensure(content);
    // Tied to the view's left edge and stretched to its height, with the pivot on the left as
    // well, so a greater width extends the strip to the right only.
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    // Wide enough for every week's node, never narrower than the view.
    LevelController* level = LevelController::ins();
    // Counted once, at build time, so the weeks must be loaded before the map is built. Three
    // weeks give 20 + 510 = 530, raised to 620; ten give 1720, where the last node's centre is at
    // 1620 and its right edge at 1680. With no LevelController the width is 620.
    const float nodes = level ? static_cast<float>(level->weeksInfo.size()) : 0.0f;
    rect->SetSizeDelta({std::max(620.0f, 20.0f + 170.0f * nodes), 0});
    scroll->content = Ref<engine::ui::RectTransform>(rect);
    auto* map = view->AddComponent<WeekProgressionUI>();
    map->weekContainer = Ref<GameObject>(content);
    map->scrollRect = Ref<engine::ui::ScrollView>(scroll);
    // The nodes are made later by the map, through this function.
    map->makeItem = BuildWeekNode;
    return map;
}

GameObject* BuildStory(Transform* canvas, ModeSelectController* modes) {
    // Fills fields of `modes` directly, so it must not be null. The week's selector, the
    // difficulty and the start button all have to work on the same controller.
    GameObject* panel = Screen(canvas, ModeSelectController::SUBSCENE_STORY_MODE);
    Transform* t = panel->transform();
    Ref<ModeSelectController> mref(modes);
    GameObject* weekObject = Empty(t, "WeekSelect", CENTRE, {640, 1138}, {0, 0});
    auto* week = weekObject->AddComponent<WeekSelect>();
    Ref<WeekSelect> wref(week);
    modes->weekSelect = wref;
    auto* back = Btn(t, "BackButton", "Back", {0, 1}, {120, 60}, {75, -40}, [mref] {
        if (!mref) return;
        mref->OnCloseSubScreen();
        // Goes over the list as it is at the tap, so sub-screens added after this one was built
        // are hidden too. Clearing the name afterwards leaves no sub-screen recorded as open.
        for (const auto& sub : mref->subScenes)
            if (sub) sub->SetActive(false);
        mref->currentSubScene.clear();
    });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    MakeLabel(t, "Title", "Story", TOP, {400, 60}, {0, -40}, 40);
    week->currentWeek = Ref<engine::ui::Text>(MakeLabel(t, "WeekTitle", "", TOP, {460, 60}, {0, -120}, 36));
    Btn(
        t, "PrevWeekButton", "<", TOP, {80, 80}, {-260, -120},
        [wref] {
            if (wref) wref->PrevWeek();
        },
        40);
    Btn(
        t, "NextWeekButton", ">", TOP, {80, 80}, {260, -120},
        [wref] {
            if (wref) wref->NextWeek();
        },
        40);
    week->highScore = Ref<HighScore>(MakeLabel(t, "WeekScore", "", TOP, {400, 40}, {0, -180}, 26)
                                         ->gameObject()
                                         ->AddComponent<HighScore>());
    GameObject* holder = Empty(t, "WeekItemHolder", TOP, {560, 300}, {0, -360});
    week->tWeekItemHolder = Ref<GameObject>(holder);
    // The decoration used until (and unless) a week's own art has loaded.
    GameObject* item =
        Panel(holder->transform(), "DefaultWeekItem", CENTRE, {560, 300}, {0, 0}, {0.2f, 0.18f, 0.3f, 1});
    auto* weekItem = item->AddComponent<WeekSelectItem>();
    Icon(item->transform(), "Opponent", "sprites/healthbar/icon_opponent.png", {0, 0.5f}, {120, 120},
         {90, 0});
    // The four track lines start at -50, -100, -150 and -200; at 44 high they leave gaps of 6.
    for (int i = 0; i < 4; ++i)
        weekItem->listTrack.emplace_back(MakeLabel(item->transform(), "Track" + std::to_string(i), "", TOP,
                                                   {330, 44}, {80, -50.0f - 50 * i}, 28));
    week->defaultItem = Ref<WeekSelectItem>(weekItem);
    // Goes to the mode controller rather than to WeekSelect, as that controller also handles the
    // start button below.
    modes->selectMode = Ref<SelectMode>(Difficulty(t, "WeekDifficulty", TOP, {0, -560}, true));
    week->gStartGame = Ref<GameObject>(Btn(
                                           t, "StartWeekButton", "Start", TOP, {240, 80}, {0, -650},
                                           [mref] {
                                               if (mref) mref->OnClickStartStoryMode();
                                           },
                                           34)
                                           ->gameObject());
    // Covers the place of the start button: 600 to 740 below the top against 610 to 690. The week
    // selector holds both groups and has to show one at a time.
    GameObject* lock = Empty(t, "LockWeek", TOP, {400, 140}, {0, -670});
    Icon(lock->transform(), "Lock", "sprites/ui/icon_lock.png", TOP, {60, 60}, {-120, -30});
    MakeLabel(lock->transform(), "Text", "Locked", TOP, {200, 60}, {0, -30}, 32);
    auto* unlock = Btn(
        lock->transform(), "UnlockWeekButton", "", TOP, {240, 64}, {0, -100},
        [mref] {
            if (mref) mref->OnClickTryWeekWithAds();
        },
        26);
    // The button was made without a caption so that this text can be handed over and changed per
    // week.
    week->tryWeekText =
        Ref<engine::ui::Text>(MakeLabel(unlock->transform(), "Caption", "", CENTRE, {230, 60}, {0, 0}, 26));
    week->gLockWeek = Ref<GameObject>(lock);
    // The pages after the last week promote weeks of other games.
    week->weekBanner = BuildPromotionStrip(t, "week-banner", -360);

    // The map, its nodes and names above the banner's strip.
    MakeWeekMap(t, {0.5f, 0}, {0, BottomOffsetAboveBanner(220)});
    return panel;
}

// --- Player name ---

void BuildPlayerName(Transform* canvas) {
    // The popup comes first because the edit button's controller needs the Ref to it.
    Ref<PlayerNamePopup> pref(BuildPlayerNamePopup(canvas));
    GameObject* label = Empty(canvas, "PlayerName", {0, 1}, {300, 50}, {170, -40});
    auto* button = label->AddComponent<PlayerNameButtonController>();
    button->playerNamePopup = pref;
    button->playerName =
        Ref<engine::ui::Text>(MakeLabel(label->transform(), "Name", "", CENTRE, {220, 50}, {-30, 0}, 26));
    Ref<PlayerNameButtonController> bref(button);
    Btn(
        label->transform(), "EditNameButton", "Edit", {1, 0.5f}, {70, 44}, {-35, 0},
        [bref] {
            if (bref) bref->OnPlayerNameEdittingButtonClicked();
        },
        20);
}

// The modes that open with story progress: each button carries its locker, which greys it and shows
// the week to clear in the warning panel while the mode is locked. The title pulses on the beat.
void BuildModeLockers(Transform* canvas, engine::ui::Text* title, Ref<ModeSelectController> modes) {
    // One panel serves all the lockers. It is built before the buttons, since each locker is given
    // the Ref to it, and is moved to the end of the child list once the buttons exist.
    GameObject* panel =
        Panel(canvas, "ModeWarning", CENTRE, {560, 360}, {0, 0}, {0.12f, 0.12f, 0.22f, 0.98f});
    auto* warning = panel->AddComponent<SomethingWentWrong>();
    Ref<SomethingWentWrong> wref(warning);
    auto* text = MakeLabel(panel->transform(), "Content", "", TOP, {520, 240}, {0, -140}, 26);
    warning->txtContent = Ref<engine::ui::Text>(text);
    Btn(panel->transform(), "ModeWarningClose", "OK", {0.5f, 0}, {160, 60}, {0, 50}, [wref] {
        if (wref) wref->Hide();
    });
    panel->SetActive(false);

    // The mode buttons form a grid with rows 100 apart and 80 high. The middle column is up to 260
    // wide and ends at 130; the side columns, at 225 and 170 wide, start at 140 and end at 310,
    // just inside the 640-wide screen.
    auto* challenge = Btn(
        canvas, "ChallengeButton", "Challenges", TOP, {260, 80}, {0, -820},
        [modes] {
            if (modes) modes->OnChallengeMenuClicked();
        },
        28);
    // The locker goes on the button's own object and gets the lock icon and the shared warning.
    // The other locked modes below follow the same pattern, each with its own locker type.
    auto* locker = challenge->gameObject()->AddComponent<ChallengeModeLocker>();
    locker->lockIcon = Ref<GameObject>(
        Icon(challenge->transform(), "Lock", "sprites/ui/icon_lock.png", {1, 0.5f}, {40, 40}, {-30, 0})
            ->gameObject());
    locker->modeWarning = wref;
    auto* characterTest = Btn(
        canvas, "CharacterTestButton", "Character test", TOP, {170, 80}, {225, -820},
        [modes] {
            if (modes) modes->OnClickCharacterTestMode();
        },
        18);
    auto* testLocker = characterTest->gameObject()->AddComponent<CharacterTestModeLocker>();
    testLocker->lockIcon = Ref<GameObject>(
        Icon(characterTest->transform(), "Lock", "sprites/ui/icon_lock.png", {1, 0.5f}, {30, 30}, {-18, 0})
            ->gameObject());
    testLocker->modeWarning = wref;
    // No locker is attached here, nor to the food mode below, so neither button gets a lock icon
    // or the warning panel.
    Btn(
        canvas, "CharacterTestV2Button", "Character test V2", TOP, {170, 80}, {-225, -820},
        [modes] {
            if (modes) modes->OnClickCharacterTestV2Mode();
        },
        16);
    auto* duel = Btn(
        canvas, "TwoRallekButton", "Duel", TOP, {170, 80}, {-225, -920},
        [modes] {
            if (modes) modes->OnClickFreePlayTwoRallek();
        },
        24);
    auto* duelLocker = duel->gameObject()->AddComponent<TwoRallekModeLocker>();
    duelLocker->lockIcon = Ref<GameObject>(
        Icon(duel->transform(), "Lock", "sprites/ui/icon_lock.png", {1, 0.5f}, {30, 30}, {-18, 0})
            ->gameObject());
    duelLocker->modeWarning = wref;
    // The story's weeks played with rising notes, opened by their own week.
    auto* noteUp = Btn(
        canvas, "StoryModeNoteUpButton", "Story: rising", TOP, {170, 80}, {225, -920},
        [modes] {
            if (modes) modes->OnClickStoryModeNoteUp();
        },
        20);
    auto* noteUpLocker = noteUp->gameObject()->AddComponent<NodeUpModeLocker>();
    noteUpLocker->lockIcon = Ref<GameObject>(
        Icon(noteUp->transform(), "Lock", "sprites/ui/icon_lock.png", {1, 0.5f}, {30, 30}, {-18, 0})
            ->gameObject());
    noteUpLocker->modeWarning = wref;
    auto* tilesHop = Btn(
        canvas, "TilesHopButton", "Tile hop", TOP, {170, 80}, {225, -720},
        [modes] {
            if (modes) modes->OnClickFreePlayTilesHop();
        },
        24);
    auto* tilesHopLocker = tilesHop->gameObject()->AddComponent<TilesHopModeLocker>();
    tilesHopLocker->lockIcon = Ref<GameObject>(
        Icon(tilesHop->transform(), "Lock", "sprites/ui/icon_lock.png", {1, 0.5f}, {30, 30}, {-18, 0})
            ->gameObject());
    tilesHopLocker->modeWarning = wref;
    auto* shooting = Btn(
        canvas, "ShootingButton", "Shooting", TOP, {170, 80}, {-225, -720},
        [modes] {
            if (modes) modes->OnClickFreePlayShottingGame();
        },
        24);
    auto* shootingLocker = shooting->gameObject()->AddComponent<ShottingGameModeLocker>();
    shootingLocker->lockIcon = Ref<GameObject>(
        Icon(shooting->transform(), "Lock", "sprites/ui/icon_lock.png", {1, 0.5f}, {30, 30}, {-18, 0})
            ->gameObject());
    shootingLocker->modeWarning = wref;
    Btn(
        canvas, "FoodModeButton", "Food Mode", TOP, {170, 80}, {-225, -620},
        [modes] {
            if (modes) modes->OnClickFoodMode();
        },
        22);
    // The warning draws over the buttons.
    panel->transform()->SetAsLastSibling();

    auto* ticker = canvas->gameObject()->AddComponent<BPMTick>();
    // 100 beats a minute make one beat every 0.6 seconds; the title grows by 6 percent at its
    // peak.
    ticker->bpm = 100;
    title->gameObject()->AddComponent<ImageScaleTick>()->scale = {1.06f, 1.06f};
    ticker->Add(title->gameObject());
}

void BuildModeSelect(engine::Scene&) {
    // Comes first, so the shared services exist before any controller of this screen is added.
    EnsureRunServices();
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    // Sits on the canvas root, which stays active while the sub-screens are switched on and off.
    auto* modes = root->AddComponent<ModeSelectController>();
    Ref<ModeSelectController> mref(modes);
    Transform* t = root->transform();
    engine::ui::Text* title = MakeLabel(t, "Title", "Choose a mode", TOP, {600, 100}, {0, -160}, 56);
    Btn(
        t, "StoryModeButton", "Story", TOP, {420, 110}, {0, -320},
        [mref] {
            if (mref) mref->OnClickStoryMode();
        },
        40);
    Btn(
        t, "FreePlayButton", "Free play", TOP, {420, 110}, {0, -460},
        [mref] {
            if (mref) mref->OnClickFreePlay();
        },
        40);
    auto* home = Btn(t, "HomeButton", "Home", TOP, {260, 80}, {0, -620}, [mref] {
        if (mref) mref->OnClickHome();
    });
    engine::ui::KeyShortcut::Mark(home->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    Btn(t, "SettingsButton", "Settings", TOP, {260, 80}, {0, -720},
        [] { engine::SceneManager::LoadScene(SettingsSceneNames::SCENE_SETTING); });
    BuildModeLockers(t, title, mref);
    // The event entry shows while an event catalogue is loaded; its scene is named after the event.
    const LevelController* level = LevelController::ins();
    // Three things can be absent: the level controller, the event data, and an event id in it. In
    // each case the button is simply not made. Its place is the free middle of the lowest row,
    // between the duel and rising-story buttons.
    if (level && level->eventSongData && !level->eventSongData->eventData.eventId.empty()) {
        // Copied, so the listener keeps the scene's name even if the catalogue is replaced while
        // the screen is open.
        const std::string eventScene = level->eventSongData->eventData.eventId;
        Btn(
            t, "EventButton", "Event", TOP, {260, 80}, {0, -920},
            [mref, eventScene] {
                if (mref) mref->OnClickEvent(eventScene);
            },
            28);
    }
    BuildPlayerName(t);
    // The sub-screens come after the mode buttons, so an open one covers them.
    GameObject* story = BuildStory(t, modes);
    GameObject* free = BuildFreePlay(t, modes);
    modes->freePlayController = Ref<FreePlayController>(free->GetComponent<FreePlayController>());
    // This assignment replaces the whole list, so it has to stand before the later emplace_back
    // calls. A sub-screen left out of the list would not be hidden by the story's Back button.
    modes->subScenes = {Ref<GameObject>(story), Ref<GameObject>(free)};
    story->SetActive(false);
    free->SetActive(false);
    GameObject* challenge = Screen(t, ModeSelectController::SUBSCENE_CHALLENGE);
    BuildChallengeScreen(challenge);
    modes->subScenes.emplace_back(challenge);
    challenge->SetActive(false);
    // Needs the finished free-play panel, since the button becomes its child; that the panel is
    // already hidden does not matter.
    BuildLandscapeEntry(free, mref);
    GameObject* landscape = BuildFreePlayLandscape(t, modes);
    modes->freePlayLandscapeController =
        Ref<FreePlayController>(landscape->GetComponent<FreePlayController>());
    modes->subScenes.emplace_back(landscape);
    landscape->SetActive(false);
    GameObject* duelList = BuildDuelSongList(t, ModeSelectController::SUBSCENE_TWO_RALLEK);
    modes->subScenes.emplace_back(duelList);
    duelList->SetActive(false);
    GameObject* characterTestList =
        BuildCharacterTestSubScreen(t, ModeSelectController::SUBSCENE_CHARACTER_TEST);
    modes->subScenes.emplace_back(characterTestList);
    characterTestList->SetActive(false);
    // One popup for the whole scene. It is added after the sub-screens, so it opens on top of
    // whichever list is showing.
    BuildSongOptions(t);
    BuildSongDiscAvatar(t);
    AddModeSelectGachaEntry(t);
    CommonPopup::AddToScene();
    // The queue of the song cards' download buttons, and the check asked before a download.
    GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
    // With an empty address no checker is created at all; otherwise the address is moved into the
    // new component.
    if (std::string url = NetworkConnectionStatus::DeploymentCheckUrl(); !url.empty())
        GameObject::Create("NetworkConnectionStatus")
            ->AddComponent<NetworkConnectionStatus>()
            ->checkNetworkURL = std::move(url);
}

// A level-select name of the mode-select scene opens on free play.
void BuildLevelSelect(engine::Scene& scene) {
    // The choice is stored under the scene's name plus "subScene", and before the build, so it is
    // already there when the screen's controller starts. It overwrites whatever was stored under
    // that key.
    engine::store::PreferenceStore::Default().SetString(SceneNames::SCENE_LEVEL_SELECT() + "subScene",
                                                        ModeSelectController::SUBSCENE_FREE_PLAY);
    BuildModeSelect(scene);
}
// The landscape level-select name of the mode-select scene opens on landscape free play.
void BuildLandscapeLevelSelect(engine::Scene& scene) {
    // Same steps under the landscape scene's own key, so the two entries do not overwrite each
    // other's choice as long as their scene names differ.
    engine::store::PreferenceStore::Default().SetString(SceneNames::SCENE_LEVEL_SELECT_LANDSCAPE() +
                                                            "subScene",
                                                        ModeSelectController::SUBSCENE_FREE_PLAY_LANDSCAPE);
    BuildModeSelect(scene);
}
} // namespace

// Makes the story map available outside this file, for screens that want it at another place.
WeekProgressionUI* BuildWeekMap(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 offset) {
    return MakeWeekMap(parent, anchor, offset);
}

engine::GameObject* BuildModeSongList(Transform* canvas, const char* name, const char* title, GameMode mode,
                                      SongUI* (*makeCard)(Transform*)) {
    // Passes no mode controller, so the caller has to hide the panel, keep it in its own list of
    // screens and attach whatever opens it.
    return BuildFreePlay(canvas, nullptr, name, title, mode, makeCard);
}

SongUI* BuildModeSongCard(Transform* parent, SongUI* (*addCard)(GameObject*)) {
    // For cards whose component type is known only to the caller; the returned template is
    // switched off and still has the identifier "SongCard".
    return BuildSongCardWith(parent, addCard);
}

void RegisterModeSelectScene() {
    const std::string& modeSelect = SceneNames::SCENE_MODE_SELECT();
    engine::SceneManager::Register(modeSelect, BuildModeSelect);
    const std::string& levelSelect = SceneNames::SCENE_LEVEL_SELECT();
    // The names come from functions and may be equal. If level select has the same name as mode
    // select, only the plain builder is registered, and opening the scene does not force free
    // play.
    if (levelSelect != modeSelect) engine::SceneManager::Register(levelSelect, BuildLevelSelect);
    const std::string& landscapeSelect = SceneNames::SCENE_LEVEL_SELECT_LANDSCAPE();
    if (landscapeSelect != modeSelect)
        engine::SceneManager::Register(landscapeSelect, BuildLandscapeLevelSelect);
}

} // namespace game
