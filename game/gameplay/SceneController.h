#pragma once
// The base of every scene's main controller, and the one place that changes scenes. A change
// loads the next scene in the background with activation held back, plays the confirm sound,
// fires the scene's exit triggers, shows the loading screen and then lets the scene activate,
// after an interstitial once the player has launched the game often enough. A song start shows
// the loading screen, makes sure the song's stage data is present, hands the song to the level
// controller and loads the mode's game scene. The controller also remembers which sub-screen of
// its scene was open, and turns the screen for the scene about to load.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Routine.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/core/modes/GameMode.h"
#include "game/core/modes/SceneNames.h"
#include "game/core/objects/DoTrigger.h"
#include "game/core/records/Song.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// A scene's main controller. The scene names (SceneNames) are its own: SCENE_HOME, SCENE_GAME, ...
class SceneController : public engine::Component, public SceneNames {
public:
    ENGINE_COMPONENT(SceneController)

    /// The download-failed popup's texts.
    static constexpr const char* DOWNLOAD_FAIL_MESSAGE =
        "Download song fail, Please turn on internet connection.";
    static constexpr const char* CONTACT_MESSAGE = "Contact us via discord to request song and feature!";

    // --- Fields ---
    /// Fired in order when the scene starts to change.
    std::vector<engine::Ref<DoTrigger>> listTrigger;
    /// Seconds between the exit triggers and the loading screen.
    float delayTimeBeforeLoading = 0.0f;
    /// Set by the first scene change or song start of this controller; later ones do nothing.
    bool isSceneChanging = false;
    /// The pending background scene load, or none.
    std::shared_ptr<engine::SceneLoadOperation> sceneLoadOperation;
    /// The sub-screen last opened or restored.
    std::string currentSubScene;
    /// The scene's sub-screens, found by object name.
    std::vector<engine::Ref<engine::GameObject>> subScenes;

    // --- Operations ---
    /// Starts the scene change to `sceneName` on this controller; returns at once.
    void LoadScene(const std::string& sceneName);
    /// Turns the screen for the scene and loads it at once, without loading screen, triggers or
    /// ad, ignoring the once-guard (for buttons).
    void ChangeScene(const std::string& sceneName);
    /// Loads the active scene again, at once.
    virtual void ReloadScene();
    /// Landscape for the falling-note landscape game, portrait for every other scene (the
    /// landscape list's rising-note game included).
    static void SetScreenOrientation(const std::string& sceneName);
    /// Lets the held background load activate, after an interstitial once the launch count has
    /// reached the configured threshold.
    virtual void AllowActiveScene();
    /// The interstitial rule of AllowActiveScene for any held load, for the screen pieces that
    /// change scenes without being a scene controller.
    static void AllowActivationAfterAds(std::shared_ptr<engine::SceneLoadOperation> operation);
    /// Opens the sub-screen `name` and remembers it for the scene; an empty name reopens the one
    /// remembered.
    virtual void OpenSubScreen(const std::string& name);
    /// Forgets the scene's sub-screen.
    void OnCloseSubScreen();
    /// The preference key of the active scene's sub-screen.
    static std::string SubScreenKey();
    /// The download-failed popup (or, in a scene without one, the toast and the way home).
    static void DownloadSongFailPopup(const Song& song);

    void Awake() override;
    void Start() override;

protected:
    /// The scene change: held background load, confirm sound, triggers, delay, loading screen,
    /// AllowActiveScene.
    engine::Routine LoadSceneCor(std::string sceneName);
    /// Starts a song: loading screen, difficulty, stage data, LevelController::StartGame, the
    /// callback, and with `isChangeSceneAfterLoaded` the load of the mode's game scene (activating
    /// when ready, no interstitial). Run it on the calling controller.
    engine::Routine StartSongCor(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek,
                                 bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb = {});
    /// Starts a song with the game scene loaded in the background with activation held back, then
    /// LevelController::PrepareStartGame, then AllowActiveScene (the interstitial rule).
    engine::Routine PrepareSongCor(Song song, GameMode mod, GameDifficulty mode, bool isTryWeek);

private:
    /// Takes the guard; false when a change is already under way.
    bool BeginChange();
    /// Starts the background load of `sceneName` (held back when asked); false (logged) when the
    /// scene is unknown.
    bool BeginLoad(const std::string& sceneName, bool holdActivation);
    /// Fires the exit triggers in order.
    void FireTriggers();
    /// Shows the loading screen and waits ANIMTIME.
    engine::Routine ShowLoadingCor();
    /// Song start steps shared by both roads: triggers, loading screen, difficulty, stage data.
    /// False when the song cannot be played (the failure is shown).
    engine::Routine PrepareSongDataCor(const Song& song, GameDifficulty mode, bool* ready);
};

} // namespace game
