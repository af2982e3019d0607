/*
 * Start applies the saved settings, then runs the start-up sequence and the app-open ad routine
 * side by side. PlaySong starts a song by its id without the menus, and OnDestroy cancels the
 * scene load that is still pending.
 */
#include "game/screens/HomeController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "game/core/modes/GameMode.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/settings/SettingController.h"
#include "game/presentation/flow/AppOpenAdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/screens/RunServices.h"
#include "game/songs/LevelController.h"

namespace game {

void HomeController::Start() {
    SceneController::Start();
    SettingController::ApplySetting();
    StartCoroutine(StartupCor());
    engine::Ref<HomeController> self(this);
    StartCoroutine(AppOpenAdsManager::Instance().HomeStartUp([self] {
        // True only while this controller lives and home is the active scene, so it turns false
        // once the player has moved on.
        const engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return self && scene && scene->name() == SceneNames::SCENE_HOME;
    }));
}

void HomeController::OnDestroy() {
    engine::SceneManager::CancelLoad(sceneLoadOperation);
}

void HomeController::SetDifficulty(GameDifficulty value) {
    // Tells a chosen difficulty from the field's default: with the level controller at hard,
    // PlaySong uses hard until this is called, even though the field already reads normal.
    difficultyChosen_ = true;
    difficulty = value;
}

void HomeController::PlaySong(const std::string& songId, GameMode mode) {
    LevelController* level = EnsureRunServices();
    const Song* song = level ? level->GetSong(songId) : nullptr;
    if (!song) {
        ENGINE_LOG_WARN("home: no song '{}' in the catalogue", songId);
        return;
    }
    // A story song plays as part of its week, as the week select would have it.
    if (mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp) level->currentWeek = song->week;
    const GameDifficulty d = difficultyChosen_ ? difficulty : level->gameDifficultMode;
    StartCoroutine(StartSongCor(*song, mode, d, false, true));
}

} // namespace game
