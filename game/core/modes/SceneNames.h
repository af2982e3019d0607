#pragma once
// Names under which the game's scenes are registered.

namespace game {
inline constexpr const char* SCENE_HOME = "Home";

// Game scenes, one per way of playing (the level controller picks one for the current mode).
inline constexpr const char* SCENE_GAME = "Game";
inline constexpr const char* SCENE_GAME_LANDSCAPE = "GameLandscape";
inline constexpr const char* SCENE_GAME_NOTE_UP = "GameDownToUp";
inline constexpr const char* SCENE_GAME_NOTE_UP_LANDSCAPE = "GameDownToUpLandscape";
inline constexpr const char* SCENE_GAME_TWO_RALLEK = "GameTwoRallek";
inline constexpr const char* SCENE_GAME_TILES_HOP = "TilesHopGame";
inline constexpr const char* SCENE_GAME_SHOTTING_GAME = "ShottingGame";
inline constexpr const char* SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
inline constexpr const char* SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";

// Challenge game scenes, one per challenge play style.
inline constexpr const char* SCENE_GAME_CHALLENGE = "GameChallenge";
inline constexpr const char* SCENE_GAME_CHALLENGE_TILES_HOP = "GameChallengeTilesHop";
inline constexpr const char* SCENE_GAME_CHALLENGE_SHOOTING_GAME = "GameChallengeShooting";
inline constexpr const char* SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";
} // namespace game
