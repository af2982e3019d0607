/*
 * Passes an audio file from the player to the converter scene and takes the clip off the level
 * controller once a scene outside that game loads. Both a dropped file and a direct call go
 * through OpenCustomAudio, which checks the path, stores it in RhythmDataConverter::pendingFile
 * and loads the scene that reads it.
 */
#include "game/modes/customaudio/CustomAudioRoad.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/EventPump.h"
#include "game/core/modes/SceneNames.h"
#include "game/modes/customaudio/RhythmDataConverter.h"
#include "game/songs/LevelController.h"

#include <system_error>

namespace game {

namespace {
// Only compared with the current pump to avoid connecting twice; it is never dereferenced.
engine::gfx::EventPump* gListenedPump = nullptr;
bool gFollowingScenes = false;

bool IsActiveScene(const std::string& name) {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->name() == name;
}

// The scenes of the game the clip was chosen for: its game scene (replays reload it), its result
// and the converter. Any other scene is the menus.
bool KeepsPlayersClip(const std::string& name) {
    return name == LevelController::GetSceneGameName() || name == SceneNames::SCENE_GAME_RESULT() ||
           name == RhythmDataConverter::SCENE;
}

// The clip has to survive the converter, the game and its result, so only a scene outside those
// clears it.
void OnSceneLoaded(engine::Scene* scene) {
    LevelController* level = LevelController::ins();
    if (!scene || !level || !level->customAudioClip || KeepsPlayersClip(scene->name())) return;
    level->ClearCustomAudio();
}

void OnFileDropped(const std::string& path) {
    std::string problem;
    if (!OpenCustomAudio(path, problem)) ENGINE_LOG_WARN("dropped file not taken: {}", problem);
}
} // namespace

void InstallCustomAudioRoad() {
    // The scene signal is connected once, whatever happens to the pump. Without this flag, each
    // call would add another listener.
    if (!gFollowingScenes) {
        gFollowingScenes = true;
        engine::SceneManager::sceneLoaded().Connect(
            [](engine::Scene* scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
    }
    engine::gfx::EventPump* pump = engine::gfx::EventPump::Instance();
    if (!pump || pump == gListenedPump) return;
    gListenedPump = pump;
    pump->onFileDropped.Connect(OnFileDropped);
}

bool OpenCustomAudio(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    if (file.string().find("://") != std::string::npos) {
        problem = "only local files are accepted: " + file.string();
        return false;
    }
    // The error_code overload reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) {
        problem = "not a file: " + file.string();
        return false;
    }
    // A song being played is not torn down by a stray drop.
    if (IsActiveScene(LevelController::GetSceneGameName())) {
        problem = "a game is being played: " + file.string();
        return false;
    }
    ENGINE_LOG_INFO("the player's audio file {}", file.string());
    // The path must be stored before the load, since the converter's Start picks it up. If it
    // cannot be made absolute, it is kept as given.
    RhythmDataConverter::pendingFile = std::filesystem::absolute(file, error);
    if (error) RhythmDataConverter::pendingFile = file;
    engine::SceneManager::LoadScene(RhythmDataConverter::SCENE);
    return true;
}

} // namespace game
