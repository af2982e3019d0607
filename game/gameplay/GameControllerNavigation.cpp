// GameController: leaving the song for another one, and the debug operations.
//   Navigation  NextLevel, PreviousLevel, ReplayLevel, StartNextSong, AllowActiveScene,
//               NextLevelCorFinish, ShowAdThenActivateSceneCor, ReloadScene, replay,
//               OnBtnNextClick, OnBtnClearWeekClick
//   Debug       DebugSkipTime, DebugSkipTimeStatic, the mode switches, DebugNextGame, DebugGameOver,
//               DebugSwapCharacter, DebugChangeCharacter
//
// Every navigation first puts the game in PRE_GAME_OVER, so that play stops while the ad and the
// scene change run.

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/gameplay/GameController.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/presentation/skins/SelectedCharacterResource.h"
#include "game/songs/LevelController.h"

namespace game {

// ---------------------------------------------------------------------------------------------
// Navigation

void GameController::StartNextSong(const Song* next) {
    LevelController* level = LevelController::Instance();
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("confirmMenu");
    // A null song means there is nothing to go on to: the player goes home, and no unlock is
    // stored.
    if (!next) {
        GoToHome();
        return;
    }
    // The copy keeps the steps below independent of the object behind the pointer.
    const Song song = *next;
    // This comes before the unlock and the start because both read level->gameMode. In
    // FreePlayNoteUp with a song whose note-up is still locked, the mode becomes FreePlay, the
    // unlock is stored under FreePlay and the song starts in FreePlay. The change is made on the
    // LevelController itself, so it outlasts this call.
    if (level->gameMode == GameMode::FreePlayNoteUp && !song.IsNoteUpUnlocked(GameMode::FreePlay))
        level->gameMode = GameMode::FreePlay;
    if (level->CanUnlockSong()) PlayerDataStore::SetSongUnlockedInMode(level->gameMode, song.id, 1);
    if (level->IsStoryMode())
        StartCoroutine(PrepareSongCor(song, level->gameMode, level->gameDifficultMode, level->IsTryWeek()));
    else
        StartCoroutine(StartSongCor(song, level->gameMode, level->gameDifficultMode, false, true));
}

// Completion is logged before StartNextSong, which may change gameMode, so the event carries the
// mode just played. Song id 12 gives the mode's name followed by "_song_index_12".
void GameController::NextLevel() {
    gameState = GameState::PRE_GAME_OVER;
    LevelController* level = LevelController::Instance();
    AnalyticsHub::Instance().GameEvents().LogProgressionComplete(
        GameModeName(level->gameMode) + "_song_index_" + std::to_string(level->currentSongId), score);
    StartNextSong(level->NextSong());
}

// Goes back without StartNextSong, so neither the note-up fallback nor the unlock applies here. A
// false result from PreviousSong leads home instead of to a scene.
void GameController::PreviousLevel() {
    StartLoadNextLevel();
    gameState = GameState::PRE_GAME_OVER;
    LevelController* level = LevelController::Instance();
    level->AddScore(score);
    if (level->PreviousSong())
        StartCoroutine(ShowAdThenActivateSceneCor());
    else
        GoToHome();
}

// Starts no background load itself; a caller that wants one starts it first, as DebugSwitchMode
// does. Without one, the coroutine ends in the direct path of AllowActiveScene.
void GameController::ReplayLevel() {
    gameState = GameState::PRE_GAME_OVER;
    if (LevelController::Instance()->ReplaySong())
        StartCoroutine(ShowAdThenActivateSceneCor());
    else
        GoToHome();
}

void GameController::AllowActiveScene() {
    // Without a background load there is nothing to let in.
    if (!nextSceneLoad) {
        SceneController::AllowActiveScene();
        return;
    }
    nextSceneLoad->allowSceneActivation = true;
}

void GameController::NextLevelCorFinish() {
    AllowActiveScene();
}

engine::Routine GameController::ShowAdThenActivateSceneCor() {
    // The cover stays up until the new game scene has loaded its song.
    SceneLoading::Instance()->StartLoading();
    // nextSceneLoad is read only after this wait, so a load that begins or goes away in the
    // meantime is taken into account.
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    // With no load to hold back, the scene change is requested directly and no interstitial is
    // asked for.
    if (!nextSceneLoad) {
        AllowActiveScene();
        co_return;
    }
    // The scene comes in at once when no interstitial shows, else when it has closed.
    AllowActivationAfterAds(nextSceneLoad);
}

void GameController::ReloadScene() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

// Starts over inside the current scene: the stats are reset before the music may start, and
// nothing is loaded, unlike ReplayLevel.
void GameController::replay() {
    ResetGameStats();
    if (MusicController* music = musicController.Get()) music->SetCanStartGame(true);
}

void GameController::OnBtnNextClick() {
    LevelController* level = LevelController::Instance();
    // A scene without the HUD's week-clear panel goes on to the next song at once.
    GameUI* ui = gameUI.Get();
    // The order of the tests matters: the panel is asked for only when the week is clear and a HUD
    // exists. Once it shows, moving on is left to OnBtnClearWeekClick.
    if (level->IsClearWeek() && ui && ui->ShowWeekClearScreen()) {
        ENGINE_LOG_INFO("week cleared");
        return;
    }
    NextLevel();
}

// Calls NextLevel directly, not OnBtnNextClick, so the week-clear test is not run a second time.
void GameController::OnBtnClearWeekClick() {
    LevelController::Instance()->ClearWeek();
    NextLevel();
}

// ---------------------------------------------------------------------------------------------
// Debug

void GameController::DebugSkipTime(float seconds) {
    SkipTime(seconds);
}

void GameController::DebugSkipTimeStatic(float seconds) {
    // Does nothing when no controller is alive.
    if (GameController* gc = THIS.Get()) gc->SkipTime(seconds);
}

// The mode is set for the current song before the load starts, and ReplayLevel then brings the
// scene in.
void GameController::DebugSwitchMode(GameMode mode) {
    LevelController::Instance()->StartGame(mode, songID, false);
    StartLoadNextLevel();
    ReplayLevel();
}

void GameController::DebugFreePlayGame() {
    DebugSwitchMode(GameMode::FreePlay);
}
void GameController::DebugNoteUpGame() {
    DebugSwitchMode(GameMode::FreePlayNoteUp);
}
void GameController::DebugShootingGame() {
    DebugSwitchMode(GameMode::FreePlayShottingGame);
}
void GameController::DebugTwoRallekGame() {
    DebugSwitchMode(GameMode::TwoRallek);
}
void GameController::DebugLandscapeGame() {
    DebugSwitchMode(GameMode::FreePlayLandscape);
}

// An index that yields no song ends at home, through the null case of StartNextSong.
void GameController::DebugNextGame(int index) {
    gameState = GameState::PRE_GAME_OVER;
    StartNextSong(LevelController::Instance()->GetSongByIndex(index));
}

void GameController::DebugGameOver() {}

void GameController::DebugSwapCharacter() {
    LevelController* level = LevelController::Instance();
    level->isSwapCharacter = !level->isSwapCharacter;
    if (MapData* stage = mapData.Get()) stage->SwapCharacter();
}

// Successive calls alternate: one deletes the three stored choices, the next picks new characters.
// With the index at 4, all three roles are picked with 5. The reload comes last, so the new scene
// starts after the choice has changed.
void GameController::DebugChangeCharacter() {
    if (debugRandomCharacter) {
        for (const char* key : {"InUseCharacter", "OP-InUseCharacter", "PARTNER-InUseCharacter"})
            engine::store::PreferenceStore::Default().DeleteKey(key);
    } else {
        ENGINE_LOG_INFO("Random character index {}", debugCharacterIndex);
        ++debugCharacterIndex;
        SelectedCharacterResource* characters = SelectedCharacterResource::Instance();
        characters->RandomHeroSelect(debugCharacterIndex);
        characters->RandomPartnerSelect(debugCharacterIndex);
        characters->RandomOPSelect(debugCharacterIndex);
    }
    debugRandomCharacter = !debugRandomCharacter;
    ReloadScene();
}

} // namespace game
