#include "game/scenes/TilesHopListScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/tileshop/TilesHopSongUI.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/ModeSelectScene.h"
#include "game/screens/RunServices.h"
#include "game/selection/songs/SelectGameNoteDirection.h"

namespace game {

namespace {

// The free-play row; the track is made of falling notes' timing only, so the row has no note
// direction to pick and no song options.
SongUI* BuildRow(engine::Transform* parent) {
    SongUI* card = BuildModeSongCard(parent, [](engine::GameObject* go) -> SongUI* {
        return go->AddComponent<TilesHop::TilesHopSongUI>();
    });
    card->gameObject()->name = "TilesHopSongCard";
    card->cellIdentifier = "TilesHopSongCard";
    if (SelectGameNoteDirection* direction = card->selectGameNoteDirection.Get())
        engine::DestroyImmediate(direction->gameObject());
    card->selectGameNoteDirection = {};
    if (engine::GameObject* options = card->songOption.Get()) engine::DestroyImmediate(options);
    card->songOption = {};
    return card;
}

void BuildList(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    engine::GameObject* list =
        BuildModeSongList(root->transform(), "TilesHop", "Tile hop", GameMode::TilesHopFreePlay, BuildRow);
    list->SetActive(true);
    CommonPopup::AddToScene();
}

} // namespace

void RegisterTilesHopListScene() {
    engine::SceneManager::Register(SceneNames::SCENE_LEVEL_SELECT_TILES_HOP, BuildList);
}

} // namespace game
