#pragma once
// The base of every scene's main controller. It changes scenes by loading the next one in the
// background with activation held back, waiting out the configured delays, and then letting it
// activate; and it starts a song by handing it to the level controller and loading the mode's game
// scene.

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Routine.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/core/modes/GameMode.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/records/Song.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

/// A scene's main controller. The scene names (SceneNames) are its own: SCENE_HOME, SCENE_GAME, ...
class SceneController : public engine::Component, public SceneNames {
public:
    ENGINE_COMPONENT(SceneController)

    // --- Fields ---
    /// Seconds between the start of a scene change and its activation wait.
    float delayTimeBeforeLoading = 0.0f;
    /// Set by the first scene change or song start of this controller; later ones do nothing.
    bool isSceneChanging = false;
    /// The pending background scene load, or none.
    std::shared_ptr<engine::SceneLoadOperation> sceneLoadOperation;

    // --- Operations ---
    /// Starts the scene change to `sceneName` on this controller; returns at once.
    void LoadScene(const std::string& sceneName);
    /// Loads the scene at once, ignoring the once-guard (for buttons).
    void ChangeScene(const std::string& sceneName);
    /// Lets the held background load activate.
    virtual void AllowActiveScene();

protected:
    /// The scene change: background load held back, the delays, then AllowActiveScene.
    engine::Routine LoadSceneCor(std::string sceneName);
    /// Starts a song: difficulty, LevelController::StartGame, the callback, and, when
    /// `isChangeSceneAfterLoaded`, the load of the mode's game scene (activating when ready). Run it
    /// on the calling controller. A song that is not packaged is not played: it is logged and the
    /// routine ends (the guard is released).
    engine::Routine StartSongCor(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek,
                                 bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb = {});
    /// Starts a song with the game scene loaded in the background with activation held back, then
    /// LevelController::PrepareStartGame, then AllowActiveScene.
    engine::Routine PrepareSongCor(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek);

private:
    /// Takes the guard; false when a change is already under way.
    bool BeginChange();
    /// Starts the held background load of `sceneName`; false (logged, guard released) when the
    /// scene is unknown.
    bool BeginHeldLoad(const std::string& sceneName);
    engine::Routine WaitBeforeActivation();
};

} // namespace game
