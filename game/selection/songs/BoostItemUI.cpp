/*
 * Connects the shortcut buttons to the skin pickers of SelectCharacterViewUI. Each click handler
 * passes one member function pointer to Open, which calls it at once on a view it finds, or stores
 * it in the static request and loads the character-select scene. The request also carries the way
 * back, so it must be complete before the load starts.
 */
#include "game/selection/songs/BoostItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/SceneController.h"
#include "game/selection/SelectCharacterViewUI.h"
#include "game/selection/songs/SongOptionPopup.h"
#include "game/songs/LevelController.h"

#include <string>

namespace game {

void BoostItemUI::Start() {
    const LevelController* level = LevelController::ins();
    // Without a level controller the mode counts as free play, so the row stays visible.
    const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
    gameObject()->SetActive(mode != GameMode::CharacterTest && mode != GameMode::CharacterTestV2);
}

void BoostItemUI::Open(void (SelectCharacterViewUI::*open)()) {
    if (SelectCharacterViewUI* view = engine::FindObjectOfType<SelectCharacterViewUI>(true)) {
        (view->*open)();
        return;
    }
    // Back from the pickers reopens free play searched on the song whose options were open.
    SelectCharacterViewUI::Request request;
    request.open = open;
    request.backScene = SceneNames::SCENE_MODE_SELECT();
    const SongOptionPopup* popup = SongOptionPopup::ins.Get();
    // With a popup whose song is named Demo this gives "search_Demo"; with no popup or an empty
    // name it gives "FreePlay".
    request.backSubScreen = popup && !popup->optionSong.songName.empty()
                                ? "search_" + popup->optionSong.songName
                                : std::string("FreePlay");
    ENGINE_LOG_INFO("song options: the pickers open, back to '{}'", request.backSubScreen);
    // The move leaves the request's strings unspecified, so the log above has to read them first.
    SelectCharacterViewUI::requested = std::move(request);
    // A SceneController does the load when one is found; the engine's own loader is the fallback.
    if (auto* controller = engine::FindObjectOfType<SceneController>())
        controller->LoadScene(SceneNames::SCENE_CHARACTER_SELECT);
    else
        engine::SceneManager::LoadScene(SceneNames::SCENE_CHARACTER_SELECT);
}

void BoostItemUI::OnClickListHeroes() {
    Open(&SelectCharacterViewUI::OpenListHeroes);
}
void BoostItemUI::OnClickListSongs() {
    Open(&SelectCharacterViewUI::OpenListSongs);
}
void BoostItemUI::OnClickListMaps() {
    Open(&SelectCharacterViewUI::OpenListMaps);
}
void BoostItemUI::OnClickListNotes() {
    Open(&SelectCharacterViewUI::OpenListNotes);
}
void BoostItemUI::OnClickListHealthBars() {
    Open(&SelectCharacterViewUI::OpenListHealthBars);
}
void BoostItemUI::OnClickTouchEffectButton() {
    Open(&SelectCharacterViewUI::OpenListTouchEffect);
}
void BoostItemUI::OnClickComboTextButton() {
    Open(&SelectCharacterViewUI::OpenListComboText);
}

} // namespace game
