#include "game/scenes/ShootingListScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/shooting/ShottingGameSongUI.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/ModeSelectScene.h"
#include "game/screens/RunServices.h"
#include "game/selection/songs/SelectGameNoteDirection.h"

namespace game {

namespace {

// The free-play card; the gun plays the falling notes only, so the card has no note direction.
SongUI* BuildCard(engine::Transform* parent) {
    SongUI* card = BuildModeSongCard(
        parent, [](engine::GameObject* go) -> SongUI* { return go->AddComponent<ShottingGameSongUI>(); });
    card->gameObject()->name = "ShootingSongCard";
    card->cellIdentifier = "ShootingSongCard";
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
    engine::GameObject* list = BuildModeSongList(root->transform(), "Shooting", "Shooting",
                                                 GameMode::FreePlayShottingGame, BuildCard);
    list->SetActive(true);
    CommonPopup::AddToScene();
}

} // namespace

void RegisterShootingListScene() {
    engine::SceneManager::Register(SceneNames::SCENE_LEVEL_SELECT_SHOTTING_GAME, BuildList);
}

} // namespace game
