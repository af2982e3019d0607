/*
 * Registers a builder for the mode's song-list scene, which sets up a scaled canvas and lets
 * BuildModeSongList fill it. BuildCard is passed along as the card maker: it takes the shared song
 * card with CharacterTestSongUIV2 as its component and strips the controls this mode does without.
 * EnsureRunServices comes first, before any object of the scene is created.
 */
#include "game/scenes/CharacterTestV2ListScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/charactertest/CharacterTestSongUIV2.h"
#include "game/presentation/flow/CommonPopup.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/ModeSelectScene.h"
#include "game/screens/RunServices.h"
#include "game/selection/pickers/SwapCharacterSelect.h"
#include "game/selection/songs/SelectGameNoteDirection.h"
#include "game/selection/songs/SelectMode.h"

namespace game {

namespace {
// Destroys the part's whole game object, not just the component, then empties the reference so the
// card keeps no handle to it. A part that is already null is simply reset.
template <class Part>
void RemovePart(engine::Ref<Part>& part) {
    if (Part* p = part.Get()) engine::DestroyImmediate(p->gameObject());
    part = {};
}

// The free-play card without the parts this mode does not use: play is always on hard, the sides
// always swap, notes always fall, and the list has no song-options popup.
SongUI* BuildCard(engine::Transform* parent) {
    SongUI* card = BuildModeSongCard(
        parent, [](engine::GameObject* go) -> SongUI* { return go->AddComponent<CharacterTestSongUIV2>(); });
    card->gameObject()->name = "CharacterTestV2SongCard";
    card->cellIdentifier = "CharacterTestV2SongCard";
    RemovePart(card->selectMode);
    RemovePart(card->swapCharacterSelect);
    RemovePart(card->selectGameNoteDirection);
    // songOption refers to a game object and not to a component, so RemovePart does not fit and
    // its two steps are written out.
    if (engine::GameObject* options = card->songOption.Get()) engine::DestroyImmediate(options);
    card->songOption = {};
    return card;
}

void BuildList(engine::Scene&) {
    EnsureRunServices();
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    BuildModeSongList(root->transform(), "CharacterTestV2", "Character test V2", GameMode::CharacterTestV2,
                      BuildCard);
    CommonPopup::AddToScene();
}
} // namespace

void RegisterCharacterTestV2ListScene() {
    engine::SceneManager::Register(SceneNames::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2, BuildList);
}

} // namespace game
