#include "game/gameplay/SceneController.h"

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/Song.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/songs/LevelController.h"

namespace game {

void SceneController::LoadScene(const std::string& sceneName) {
    StartCoroutine(LoadSceneCor(sceneName));
}

void SceneController::ChangeScene(const std::string& sceneName) {
    engine::SceneManager::LoadScene(sceneName);
}

void SceneController::AllowActiveScene() {
    if (sceneLoadOperation) sceneLoadOperation->allowSceneActivation = true;
}

bool SceneController::BeginChange() {
    if (isSceneChanging) return false;
    isSceneChanging = true;
    return true;
}

bool SceneController::BeginHeldLoad(const std::string& sceneName) {
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!sceneLoadOperation) {
        // Releasing the guard keeps the player able to leave by another way.
        ENGINE_LOG_ERROR("[SceneController] no scene named '{}'", sceneName);
        isSceneChanging = false;
        return false;
    }
    sceneLoadOperation->allowSceneActivation = false;
    return true;
}

engine::Routine SceneController::WaitBeforeActivation() {
    if (delayTimeBeforeLoading > 0) co_await engine::Seconds{delayTimeBeforeLoading};
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
}

engine::Routine SceneController::LoadSceneCor(std::string sceneName) {
    if (!BeginChange()) co_return;
    if (!BeginHeldLoad(sceneName)) co_return;
    co_await WaitBeforeActivation();
    AllowActiveScene();
}

engine::Routine SceneController::StartSongCor(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek,
                                              bool isChangeSceneAfterLoaded,
                                              std::function<void()> onLoadedSceneCb) {
    if (!BeginChange()) co_return;
    const std::string songId = song.id;
    const bool packaged = song.isIncludeInBuild;
    co_await WaitBeforeActivation();
    LevelController* level = LevelController::Instance();
    level->gameDifficultMode = mode;
    if (!packaged) {
        AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
        co_await delivery->CheckAndDownloadMap(song, true, true);
        if (!delivery->IsLoaded(song)) {
            ENGINE_LOG_ERROR("[SceneController] the map of song '{}' could not be downloaded", songId);
            isSceneChanging = false;
            co_return;
        }
    }
    level->StartGame(mod, songId, isTryWeek);
    if (onLoadedSceneCb) onLoadedSceneCb();
    if (!isChangeSceneAfterLoaded) co_return;
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(LevelController::GetSceneGameName());
    if (!sceneLoadOperation) {
        ENGINE_LOG_ERROR("[SceneController] no game scene '{}'", LevelController::GetSceneGameName());
        isSceneChanging = false;
        co_return;
    }
    co_await engine::Wait(sceneLoadOperation);
}

engine::Routine SceneController::PrepareSongCor(Song song, GameMode mod, GameDifficulty mode,
                                                bool isTryWeek) {
    if (!BeginChange()) co_return;
    const std::string songId = song.id;
    const bool packaged = song.isIncludeInBuild;
    co_await WaitBeforeActivation();
    LevelController* level = LevelController::Instance();
    level->gameDifficultMode = mode;
    if (!packaged) {
        AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
        co_await delivery->CheckAndDownloadMap(song, true, true);
        if (!delivery->IsLoaded(song)) {
            ENGINE_LOG_ERROR("[SceneController] the map of song '{}' could not be downloaded", songId);
            isSceneChanging = false;
            co_return;
        }
    }
    // The scene is named from the mode the caller has already made current.
    if (!BeginHeldLoad(LevelController::GetSceneGameName())) co_return;
    level->PrepareStartGame(mod, songId, isTryWeek);
    AllowActiveScene();
}

} // namespace game
