/*
 * Assembles the character list and its song panel from nested UI objects and wires each button to
 * the component that handles it. BuildCharacterTestPanel puts the list and detail components on
 * one panel object and gives each a grid and an inactive pattern object.
 * BuildCharacterTestSubScreen wraps that panel in a full screen with a title and a Back button.
 * The click handlers hold engine::Ref handles and test them before use, so a click does nothing
 * once its component is gone.
 */
#include "game/scenes/CharacterTestPanelBuilding.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/HighScore.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/modeselect/SelectCharacterController.h"
#include "game/selection/CharacterDetailUI.h"
#include "game/selection/CharacterItemUI.h"
#include "game/selection/CharacterTestSongUI.h"
#include "game/selection/ListCharacterController.h"

#include <functional>

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 CENTRE{0.5f, 0.5f};

// Makes the button through MakeTextButton and attaches the click handler in one step, so callers
// get it already wired. The callers here leave fontSize at 24.
engine::ui::Button* Button(Transform* parent, const std::string& name, const std::string& caption,
                           Vec2 anchor, Vec2 size, Vec2 offset, std::function<void()> onClick,
                           int fontSize = 24) {
    engine::ui::Button* button = MakeTextButton(parent, name, caption, anchor, size, offset, fontSize);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// The plate ignores raycasts, so it cannot take a touch meant for a button on the same item or
// card. Both callers add it before the other children.
engine::ui::Image* Back(Transform* parent, Vec2 size, engine::Color tint) {
    engine::ui::Image* back = MakeTintedPanel(parent, "Back", CENTRE, size, {0, 0}, tint);
    back->raycastTarget = false;
    return back;
}

// One character of the grid: its icon, and UNLOCK (a rewarded ad) or SONGS.
CharacterItemUI* BuildCharacterItem(Transform* parent) {
    GameObject* item = GameObject::Create("CharacterItem", parent);
    PlaceRect(item, TOP, {110, 120});
    Back(item->transform(), {110, 120}, {0.85f, 0.9f, 1.0f, 1.0f});
    auto* itemUi = item->AddComponent<CharacterItemUI>();
    itemUi->icon = MakePicture(item->transform(), "Icon", CENTRE, {90, 90}, {0, 6});
    engine::Ref<CharacterItemUI> itemRef(itemUi);
    // UNLOCK and SONGS share anchor, size and offset, so they lie exactly on top of each other and
    // only one should show at a time. The item keeps their game objects rather than the buttons,
    // so a whole button, caption included, can be switched.
    itemUi->iconLock =
        Button(item->transform(), "UnlockCharacterButton", "UNLOCK", {0.5f, 0.0f}, {104, 40}, {0, 22},
               [itemRef] {
                   if (itemRef) itemRef->UnlockCharacter();
               })
            ->gameObject();
    itemUi->btnDetail =
        Button(item->transform(), "CharacterSongsButton", "SONGS", {0.5f, 0.0f}, {104, 40}, {0, 22},
               [itemRef] {
                   if (itemRef) itemRef->ShowCharacterDetail();
               })
            ->gameObject();
    // This object becomes the list's itemPrefab but lives inside the real panel, so it is switched
    // off to keep the pattern itself off the screen.
    item->SetActive(false);
    return itemUi;
}

// One song card: number, name, stars or ads left; PLAY while open, the ad button while locked.
CharacterTestSongUI* BuildSongCard(Transform* parent) {
    GameObject* card = GameObject::Create("CharacterTestSong", parent);
    PlaceRect(card, TOP, {560, 70});
    auto* cardUi = card->AddComponent<CharacterTestSongUI>();
    cardUi->mainBackground = Back(card->transform(), {560, 70}, {1, 1, 1, 1});
    // The number and name are placed from the card's left edge; the info text, the lock and the
    // buttons from its right edge. All three texts start empty and stay so until the card is
    // filled for a song.
    cardUi->indexTxt = MakeLabel(card->transform(), "Position", "", {0.0f, 0.5f}, {50, 60}, {35, 0}, 26);
    cardUi->songNameTxt = MakeLabel(card->transform(), "Name", "", {0.0f, 0.5f}, {230, 60}, {180, 0}, 24);
    cardUi->txtInfo = MakeLabel(card->transform(), "Info", "", {1.0f, 0.5f}, {110, 60}, {-215, 0}, 22);
    engine::Ref<CharacterTestSongUI> cardRef(cardUi);
    // PLAY and the high score hang under this one object, so switching it shows or hides both. Its
    // anchor and offset equal those of the unlock button below, because the open and the locked
    // state use the same space on the card.
    GameObject* open = GameObject::Create("UnlockGroup", card->transform());
    PlaceRect(open, {1.0f, 0.5f}, {150, 70}, {-80, 0});
    Button(open->transform(), "PlayCharacterTestSong", "PLAY", CENTRE, {130, 50}, {0, 0}, [cardRef] {
        if (cardRef) cardRef->Play();
    });
    cardUi->highScore = engine::Ref<HighScore>(
        MakeLabel(open->transform(), "Highscore", "", {0.5f, 0.0f}, {150, 20}, {0, 2}, 14)
            ->gameObject()
            ->AddComponent<HighScore>());
    cardUi->unlockGroup = open;
    engine::ui::Button* unlock = Button(card->transform(), "UnlockCharacterTestSong", "", {1.0f, 0.5f},
                                        {130, 50}, {-80, 0}, [cardRef] {
                                            if (cardRef) cardRef->viewAdsToUnlock();
                                        });
    cardUi->unlockButton = unlock->gameObject();
    // The text is reached through a child named "Caption". If MakeTextButton ever names it
    // differently, numAdsRemainText silently stays unset and the card has no text to write the
    // remaining ads into.
    if (auto* caption = unlock->transform()->Find("Caption"))
        cardUi->numAdsRemainText = caption->gameObject()->GetComponent<engine::ui::Text>();
    cardUi->iconLock =
        MakePicture(card->transform(), "Lock", {1.0f, 0.5f}, {40, 40}, {-175, 0})->gameObject();
    // The picture was made without a sprite, so the lock is loaded here. iconLock holds the game
    // object, hence the lookup of its Image, which is used without a null test and so relies on
    // MakePicture having added one.
    cardUi->iconLock->GetComponent<engine::ui::Image>()->sprite = LoadSprite("sprites/ui/icon_lock.png");
    card->SetActive(false);
    return cardUi;
}
} // namespace

GameObject* BuildCharacterTestPanel(Transform* parent, const std::string& name) {
    GameObject* panel = GameObject::Create(name, parent);
    auto* rect = engine::ui::RectTransform::Ensure(panel);
    // Anchors at opposite corners with a zero size delta make the panel follow its parent's size,
    // whatever that is.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    Transform* t = panel->transform();

    GameObject* gridObject = GameObject::Create("Characters", t);
    PlaceRect(gridObject, TOP, {600, 260}, {0, -340});
    auto* grid = gridObject->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {110, 120};
    grid->spacing = {8, 8};
    grid->constraint = engine::ui::GridConstraint::FIXED_COLUMN_COUNT;
    // Five columns take 5 x 110 + 4 x 8 = 582 of the 600 units of width. Two rows take 2 x 120 + 8
    // = 248 of the 260 of height; a third would need 376 and run past the rectangle.
    grid->constraintCount = 5;
    grid->childAlignment = engine::ui::TextAnchor::UPPER_CENTER;
    auto* list = panel->AddComponent<ListCharacterController>();
    // Built under the panel and not under the grid, so the pattern is not among the grid's own
    // children.
    list->itemPrefab = BuildCharacterItem(t);
    list->container = gridObject;

    // The detail panel: the character's songs.
    engine::ui::Image* details =
        MakeTintedPanel(t, "Details", TOP, {600, 440}, {0, -700}, {0.25f, 0.27f, 0.4f, 1});
    // The component sits on the panel, outside the Details object it gets as its container, so
    // hiding Details does not deactivate the object that has to show it again.
    auto* detailUi = panel->AddComponent<CharacterDetailUI>();
    detailUi->container = details->gameObject();
    detailUi->icon = MakePicture(details->transform(), "Icon", TOP, {90, 90}, {-240, -55});
    GameObject* songs = GameObject::Create("Songs", details->transform());
    PlaceRect(songs, TOP, {560, 320}, {0, -270});
    auto* songGrid = songs->AddComponent<engine::ui::GridLayoutGroup>();
    songGrid->cellSize = {560, 70};
    songGrid->spacing = {0, 8};
    songGrid->constraint = engine::ui::GridConstraint::FIXED_COLUMN_COUNT;
    // With one column the cards stack downwards: four take 4 x 70 + 3 x 8 = 304 of the 320 units,
    // while a fifth would need 382.
    songGrid->constraintCount = 1;
    detailUi->listSongContainer = songs;
    engine::Ref<CharacterDetailUI> detailRef(detailUi);
    engine::ui::Button* close =
        Button(details->transform(), "CloseCharacterSongs", "CLOSE", TOP, {120, 50}, {230, -40}, [detailRef] {
            if (detailRef) detailRef->Hide();
        });
    // CLOSE carries the BACK role, as does the Back button of the sub-screen, so both are marked
    // when the songs are open there.
    engine::ui::KeyShortcut::Mark(close->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    // Like the character item, the card is a switched-off pattern kept outside the grid that its
    // copies are meant for.
    detailUi->songUIPrefab = BuildSongCard(t);
    details->gameObject()->SetActive(false);
    return panel;
}

GameObject* BuildCharacterTestSubScreen(Transform* parent, const std::string& name) {
    GameObject* screen = GameObject::Create(name, parent);
    auto* rect = engine::ui::RectTransform::Ensure(screen);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    // Opaque: the mode buttons below must neither show nor take touches.
    auto* backdrop = screen->AddComponent<engine::ui::Image>();
    backdrop->color = {0.12f, 0.1f, 0.2f, 1.0f};
    GameObject* list = BuildCharacterTestPanel(screen->transform(), "CharacterTestList");
    auto* controller = screen->AddComponent<SelectCharacterController>();
    // The controller finds the list through the component on the returned panel object, so
    // BuildCharacterTestPanel has to run first and must keep ListCharacterController on the panel
    // itself, not on a child.
    controller->listCharacterController = list->GetComponent<ListCharacterController>();
    MakeLabel(screen->transform(), "Title", "Character test", TOP, {440, 60}, {0, -40}, 40);
    engine::Ref<SelectCharacterController> ref(controller);
    engine::ui::Button* back =
        Button(screen->transform(), "CharacterTestBackButton", "Back", {0, 1}, {120, 60}, {75, -40}, [ref] {
            if (ref) ref->OnBackButtonClick();
        });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    return screen;
}

} // namespace game
