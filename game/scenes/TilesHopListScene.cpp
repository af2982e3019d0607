/*
 * Registers the tile-hop song list as a scene whose contents BuildList makes in code. The shared
 * list builder receives BuildRow as its row factory, and the stars panel is added to the same
 * canvas afterwards, hidden until its button is pressed. That panel hands its manager a line
 * template and a list object to fill, so the song lines are made later and not here.
 */
#include "game/scenes/TilesHopListScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/tileshop/SongHolder.h"
#include "game/modes/tileshop/SongManager.h"
#include "game/modes/tileshop/TilesHopSongUI.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/ModeSelectScene.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/RunServices.h"
#include "game/selection/songs/SelectGameNoteDirection.h"

namespace game {

namespace {

// The free-play row; the track is made of falling notes' timing only, so the row has no note
// direction to pick and no song options.
SongUI* BuildRow(engine::Transform* parent) {
    // The lambda picks the component, so the shared card builder wires a TilesHopSongUI while it
    // and this function handle it as a plain SongUI.
    SongUI* card = BuildModeSongCard(parent, [](engine::GameObject* go) -> SongUI* {
        return go->AddComponent<TilesHop::TilesHopSongUI>();
    });
    card->gameObject()->name = "TilesHopSongCard";
    card->cellIdentifier = "TilesHopSongCard";
    // The direction picker goes with its whole object, at once and not at the end of the frame, so
    // the finished row never holds it. The card's reference is cleared afterwards, as it would
    // otherwise still name a destroyed object; the song options below get the same treatment.
    if (SelectGameNoteDirection* direction = card->selectGameNoteDirection.Get())
        engine::DestroyImmediate(direction->gameObject());
    card->selectGameNoteDirection = {};
    if (engine::GameObject* options = card->songOption.Get()) engine::DestroyImmediate(options);
    card->songOption = {};
    return card;
}

// One line of the stars list: the song's name, then its three stars.
engine::GameObject* BuildStarsLine(engine::Transform* parent) {
    engine::GameObject* line = engine::GameObject::Create("SongHolder", parent);
    PlaceRect(line, {0.5f, 1.0f}, {460, 56});
    auto* holder = line->AddComponent<TilesHop::SongHolder>();
    engine::ui::Text* name =
        MakeLabel(line->transform(), "SongName", "", {0.0f, 0.5f}, {260, 50}, {135, 0}, 28);
    name->alignment = engine::ui::TextAnchor::MIDDLE_LEFT;
    ShrinkToFit(*name);
    name->raycastTarget = false;
    holder->songName = name;
    for (int i = 0; i < 3; ++i) {
        // Offsets count from the line's right edge: -150, -100 and -50 for stars 0, 1 and 2. A
        // step of 50 with pictures 44 wide leaves a gap of 6. The holder keeps them in the same
        // left-to-right order.
        engine::ui::Image* star = MakePicture(line->transform(), "Star" + std::to_string(i + 1), {1.0f, 0.5f},
                                              {44, 44}, {-150.0f + 50.0f * static_cast<float>(i), 0});
        star->sprite = LoadSprite("sprites/ui/icon_star.png");
        holder->stars[static_cast<std::size_t>(i)] = star;
    }
    // The line is off in its own right as well as through its inactive parent, so switching on
    // "Templates" alone would not show it.
    line->SetActive(false);
    return line;
}

// The stars earned on each tile-hop song, over the list: opened by its button, closed by X.
void BuildStarsPanel(engine::Transform* canvas) {
    engine::GameObject* panel = MakePanel(PopupLayer(canvas), "TilesHopStarsPanel", {540, 360});
    // Switched off before the manager is added, which holds the manager back until the first
    // opening. Its template and list are assigned further down, so both must be set before
    // anything activates the panel.
    panel->SetActive(false);
    MakeLabel(panel->transform(), "Title", "Stars earned", {0.5f, 1.0f}, {440, 60}, {0, -50}, 36);
    engine::GameObject* templates = engine::GameObject::Create("Templates", panel->transform());
    templates->SetActive(false);
    engine::GameObject* list = engine::GameObject::Create("StarsList", panel->transform());
    PlaceRect(list, {0.5f, 1.0f}, {460, 220}, {0, -210});
    // One column with a row step of 64 (56 plus 8 of spacing): three lines take 3 * 56 + 2 * 8 =
    // 184 of the list's 220.
    auto* grid = list->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {460, 56};
    grid->spacing = {0, 8};
    grid->constraint = engine::ui::GridConstraint::FIXED_COLUMN_COUNT;
    grid->constraintCount = 1;
    // The manager lists the records when the panel first opens, with the stars stored by then.
    auto* manager = panel->AddComponent<TilesHop::SongManager>();
    manager->songHolderPrefab = BuildStarsLine(templates->transform());
    manager->contentHolder = list;
    // Both click handlers keep a copy of this handle instead of the raw pointer, and test it on
    // each click, so a press after the panel is destroyed does nothing.
    engine::Ref<engine::GameObject> shown(panel);
    MakeTextButton(panel->transform(), "TilesHopStarsClose", "X", {1, 1}, {56, 56}, {-40, -40})
        ->onClick.AddListener([shown] {
            if (engine::GameObject* go = shown.Get()) go->SetActive(false);
        });
    // The opening button hangs on the canvas and not on the panel, because a child of the hidden
    // panel would be hidden with it.
    MakeTextButton(canvas, "TilesHopStarsButton", "Stars", {1, 1}, {120, 60}, {-72, -40}, 26)
        ->onClick.AddListener([shown] {
            if (engine::GameObject* go = shown.Get()) go->SetActive(true);
        });
}

// The run services are ensured before the list is built.
void BuildList(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    engine::GameObject* list =
        BuildModeSongList(root->transform(), "TilesHop", "Tile hop", GameMode::TilesHopFreePlay, BuildRow);
    list->SetActive(true);
    BuildStarsPanel(root->transform());
    CommonPopup::AddToScene();
}

} // namespace

// Only the builder is handed over; the canvas and its lists come into being when the scene is
// built under this name, so this must run before the scene is asked for.
void RegisterTilesHopListScene() {
    engine::SceneManager::Register(SceneNames::SCENE_LEVEL_SELECT_TILES_HOP, BuildList);
}

} // namespace game
