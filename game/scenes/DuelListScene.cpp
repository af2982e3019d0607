/*
 * Builds the duel's song list by taking the shared mode list, giving it a card builder of its own,
 * and adding a panel where the characters are chosen. The same list serves as the content of a
 * scene and as a part placed under another canvas, so the canvas, its scaler and the run services
 * are set up only in the scene's own builder. The panel's buttons call the detail component
 * through a tested handle, and its box starts hidden.
 */
#include "game/scenes/DuelListScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/duel/TwoRallekSongUI.h"
#include "game/modes/duel/TwoRallekSongUIDetail.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/ModeSelectScene.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/RunServices.h"
#include "game/selection/songs/SelectGameNoteDirection.h"

namespace game {

namespace {

constexpr engine::Vec2 CENTRE{0.5f, 0.5f};

// The free-play card; a duel always plays falling notes on both halves, and has no song options.
SongUI* BuildCard(engine::Transform* parent) {
    // The shared builder lays the card out and takes the component type from this callback, so the
    // duel gets its own card class without a second layout.
    SongUI* card = BuildModeSongCard(
        parent, [](engine::GameObject* go) -> SongUI* { return go->AddComponent<TwoRallekSongUI>(); });
    card->gameObject()->name = "DuelSongCard";
    card->cellIdentifier = "DuelSongCard";
    // Removed at once and not at a later point, so the card is already without these parts when it
    // is handed back to the list builder. The fields are then cleared so that no reference to a
    // destroyed object remains.
    if (SelectGameNoteDirection* direction = card->selectGameNoteDirection.Get())
        engine::DestroyImmediate(direction->gameObject());
    card->selectGameNoteDirection = {};
    if (engine::GameObject* options = card->songOption.Get()) engine::DestroyImmediate(options);
    card->songOption = {};
    return card;
}

// One character of the panel: a button holding the character's picture and its selection mark.
engine::ui::Button* CharacterChoice(engine::Transform* parent, const std::string& name, engine::Vec2 offset,
                                    engine::Ref<engine::ui::Image>& image,
                                    engine::Ref<engine::GameObject>& mark) {
    engine::ui::Button* button = MakeTextButton(parent, name, "", CENTRE, {230, 260}, offset);
    // The mark is made before the picture, so the picture is drawn over it. At 240 by 270 it is 10
    // units larger than the button each way, and shows as a border around it.
    mark = MakeTintedPanel(button->transform(), "Selected", CENTRE, {240, 270}, {0, 0}, {1, 0.8f, 0.2f, 0.6f})
               ->gameObject();
    image = MakePicture(button->transform(), "Character", CENTRE, {200, 200}, {0, 0});
    return button;
}

void BuildDetail(engine::Transform* canvas) {
    engine::GameObject* root = engine::GameObject::Create("DuelDetail", canvas);
    PlaceRect(root, CENTRE, {640, 1138}, {0, 0});
    // The component sits on the root while `container` is the box inside it, so hiding the box
    // leaves the component active and able to show it again.
    auto* detail = root->AddComponent<TwoRallekSongUIDetail>();
    engine::Ref<TwoRallekSongUIDetail> ref(detail);
    engine::GameObject* box = MakeTintedPanel(root->transform(), "DuelDetailPanel", CENTRE, {600, 760},
                                              {0, 0}, {0.12f, 0.12f, 0.22f, 0.98f})
                                  ->gameObject();
    detail->container = box;
    engine::Transform* t = box->transform();
    MakeLabel(t, "Title", "Who plays whom?", {0.5f, 1.0f}, {520, 60}, {0, -50}, 34);
    MakeLabel(t, "Hint", "The chosen character is Player 1's (bottom)", {0.5f, 1.0f}, {560, 40}, {0, -100},
              22);
    // The image and the mark are written straight into the detail's fields through the reference
    // parameters, and the returned button is used for the click alone.
    CharacterChoice(t, "DuelCharacter1Button", {-140, 90}, detail->character1, detail->selectCharacter1)
        ->onClick.AddListener([ref] {
            if (ref) ref->SelectCharacter1();
        });
    CharacterChoice(t, "DuelCharacter2Button", {140, 90}, detail->character2, detail->selectCharacter2)
        ->onClick.AddListener([ref] {
            if (ref) ref->SelectCharacter2();
        });
    MakeTextButton(t, "DuelRandomButton", "Random", CENTRE, {240, 80}, {0, -130})->onClick.AddListener([ref] {
        if (ref) ref->SelectRandomCharacter();
    });
    MakeTextButton(t, "DuelPlayButton", "Play", CENTRE, {260, 90}, {0, -270}, 36)->onClick.AddListener([ref] {
        if (ref) ref->PlaySong();
    });
    engine::ui::Button* close = MakeTextButton(t, "DuelCloseButton", "X", {1, 1}, {56, 56}, {-36, -36});
    close->onClick.AddListener([ref] {
        if (ref) ref->Hide();
    });
    // Gives the back key the same effect as the close button.
    engine::ui::KeyShortcut::Mark(close->gameObject(), engine::ui::KeyShortcut::Role::BACK);
    box->SetActive(false);
}

void BuildList(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    BuildDuelSongList(root->transform(), "TwoRallek");
    CommonPopup::AddToScene();
}

} // namespace

engine::GameObject* BuildDuelSongList(engine::Transform* canvas, const char* name) {
    engine::GameObject* list = BuildModeSongList(canvas, name, "Duel", GameMode::TwoRallek, BuildCard);
    // Placed under the list and not under the canvas, so the panel is hidden or destroyed together
    // with the list.
    BuildDetail(list->transform());
    return list;
}

void RegisterDuelListScene() {
    const std::string& list = SceneNames::SCENE_LEVEL_SELECT_TWO_RALLEK();
    // The two names can be equal. Registering then would put this builder under the mode-select
    // scene's own name.
    if (list != SceneNames::SCENE_MODE_SELECT()) engine::SceneManager::Register(list, BuildList);
}

} // namespace game
