#pragma once
// The base of every scene's main controller and the one place that names the scenes. It changes
// scenes by loading the next one in the background with activation held back, waiting out the
// configured delays, and then letting it activate; and it starts a song by handing it to the
// level controller and loading the mode's game scene.
//
// Not here yet: the confirm sound, the scene's exit triggers, the loading screen, the interstitial
// rule, the screen orientation, sub-screens and the download of songs that are not packaged.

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

/// A scene's main controller.
class SceneController : public engine::Component {
public:
    ENGINE_COMPONENT(SceneController)

    // --- Scene names ---
    // The names under which the scenes are registered, one constant per scene.
    static constexpr const char* SCENE_HOME = game::SCENE_HOME;
    static constexpr const char* SCENE_GAME = game::SCENE_GAME;
    static constexpr const char* SCENE_GAME_LANDSCAPE = game::SCENE_GAME_LANDSCAPE;
    static constexpr const char* SCENE_GAME_NOTE_UP = game::SCENE_GAME_NOTE_UP;
    static constexpr const char* SCENE_GAME_NOTE_UP_LANDSCAPE = game::SCENE_GAME_NOTE_UP_LANDSCAPE;
    static constexpr const char* SCENE_GAME_TWO_RALLEK = game::SCENE_GAME_TWO_RALLEK;
    static constexpr const char* SCENE_GAME_CHALLENGE = game::SCENE_GAME_CHALLENGE;
    static constexpr const char* SCENE_GAME_TILES_HOP = game::SCENE_GAME_TILES_HOP;
    static constexpr const char* SCENE_GAME_SHOTTING_GAME = game::SCENE_GAME_SHOTTING_GAME;
    static constexpr const char* SCENE_GAME_CHARACTER_TEST = game::SCENE_GAME_CHARACTER_TEST;
    static constexpr const char* SCENE_GAME_CHARACTER_TEST_V2 = game::SCENE_GAME_CHARACTER_TEST_V2;
    static constexpr const char* SCENE_GAME_CHALLENGE_NOTE_UP = game::SCENE_GAME_CHALLENGE_NOTE_UP;
    static constexpr const char* SCENE_GAME_CHALLENGE_TILES_HOP = game::SCENE_GAME_CHALLENGE_TILES_HOP;
    static constexpr const char* SCENE_GAME_CHALLENGE_SHOOTING_GAME =
        game::SCENE_GAME_CHALLENGE_SHOOTING_GAME;
    static constexpr const char* SCENE_LEVEL_SELECT_TILES_HOP = "LevelSelectTilesHop";
    static constexpr const char* SCENE_LEVEL_SELECT_SHOTTING_GAME = "LevelSelectShottingGame";
    static constexpr const char* SCENE_LEVEL_SELECT_CHARACTER_TEST_V2 = "LevelSelectCharTestSimulatorV2";
    static constexpr const char* SCENE_LEADERBOARD = "Leaderboard";
    static constexpr const char* SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
    static constexpr const char* SCENE_TWO_RALLEK_GAME_RESULT = "TwoRallekGameResult";
    static constexpr const char* SCENE_FOOD_GAME_RESULT = "GameResultFood";
    // The names below depend on remote values; each is fixed the first time any of them is read.
    /// "ModeSelect2" below version 1, else "ModeSelect" + (version + 2).
    static const std::string& SCENE_MODE_SELECT();
    /// "LevelSelect2" below version 1, else the mode-select scene.
    static const std::string& SCENE_LEVEL_SELECT();
    /// "LevelSelectLandscape" below version 1, else the mode-select scene.
    static const std::string& SCENE_LEVEL_SELECT_LANDSCAPE();
    /// "LevelSelectTwoRallek" below version 1, else the mode-select scene.
    static const std::string& SCENE_LEVEL_SELECT_TWO_RALLEK();
    /// "Challenge" below version 1, else the mode-select scene.
    static const std::string& SCENE_CHALLENGE();
    /// "CharacterSelect" below version 1, else the mode-select scene.
    static const std::string& SCENE_LEVEL_SELECT_CHARACTER_TEST();
    /// "GameResult", or "GameResult" + the result version when it is at least 1.
    static const std::string& SCENE_GAME_RESULT();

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
    /// on the calling controller. A song that is not packaged is not played yet: it is logged and
    /// the routine ends (the guard is released).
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
