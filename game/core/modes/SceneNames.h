#pragma once
// Every scene name of the game, in one list. SceneController inherits it, so every scene's
// controller reads `SCENE_HOME` and the rest as its own; code below the scene controller reads
// `SceneNames::SCENE_HOME`.
//
// Some names follow the remote configuration: with a mode-select version of 1 or more the level
// selects, the character select and the challenge screen live inside the mode-select scene and
// carry its name, and the result scene carries the result-screen version.

#include <string>

namespace game {

/// The names under which the game's scenes are registered.
struct SceneNames {
    static constexpr const char* SCENE_HOME = "Home";
    /// The screen that shows sprites, text in every language and widgets at a glance.
    static constexpr const char* SCENE_TEST_CARD = "TestCard";

    // --- Game scenes, one per way of playing (the mode table names each mode's) ---
    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_GAME_LANDSCAPE = "GameLandscape";
    static constexpr const char* SCENE_GAME_NOTE_UP = "GameDownToUp";
    static constexpr const char* SCENE_GAME_NOTE_UP_LANDSCAPE = "GameDownToUpLandscape";
    static constexpr const char* SCENE_GAME_TWO_RALLEK = "GameTwoRallek";
    static constexpr const char* SCENE_GAME_TILES_HOP = "TilesHopGame";
    static constexpr const char* SCENE_GAME_SHOTTING_GAME = "ShottingGame";
    static constexpr const char* SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
    static constexpr const char* SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";
    // Challenge game scenes, one per challenge play style.
    static constexpr const char* SCENE_GAME_CHALLENGE = "GameChallenge";
    static constexpr const char* SCENE_GAME_CHALLENGE_TILES_HOP = "GameChallengeTilesHop";
    static constexpr const char* SCENE_GAME_CHALLENGE_SHOOTING_GAME = "GameChallengeShooting";
    static constexpr const char* SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";

    // --- Menus and results ---
    static constexpr const char* SCENE_LEVEL_SELECT_TILES_HOP = "LevelSelectTilesHop";
    static constexpr const char* SCENE_LEVEL_SELECT_SHOTTING_GAME = "LevelSelectShottingGame";
    static constexpr const char* SCENE_LEVEL_SELECT_CHARACTER_TEST_V2 = "LevelSelectCharTestSimulatorV2";
    static constexpr const char* SCENE_LEADERBOARD = "Leaderboard";
    static constexpr const char* SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
    static constexpr const char* SCENE_TWO_RALLEK_GAME_RESULT = "TwoRallekGameResult";
    static constexpr const char* SCENE_FOOD_GAME_RESULT = "GameResultFood";
    /// The cosmetic pickers (characters, skins, stage background, song music) and the test characters.
    static constexpr const char* SCENE_CHARACTER_SELECT = "CharacterSelect";

    // --- Names that follow the remote configuration; each is fixed the first time any is read ---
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

    /// The scenes of the mode-select family for one mode-select version.
    struct ModeSelectScenes {
        std::string modeSelect, levelSelect, levelSelectLandscape, levelSelectTwoRallek, challenge,
            levelSelectCharacterTest;
    };
    /// The mode-select family's names for `version` (what the names above fix on first read).
    static ModeSelectScenes ModeSelectScenesFor(int version);
    /// The result scene's name for a result-screen `version`.
    static std::string GameResultSceneFor(int version);
};

} // namespace game
