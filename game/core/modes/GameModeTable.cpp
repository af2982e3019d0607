/*
 * Holds one constant row per mode and answers lookups by using the mode's number as the array
 * index. Callers reach a row through Find, then read its fields or let ModeScene::Name and
 * ModeKeyForm::Apply build the final strings. The rows are built at compile time, so scene names
 * that depend on the configuration are stored as function pointers and resolved only when Name is
 * called. Nothing here changes at run time.
 */
#include "game/core/modes/GameModeTable.h"

#include "game/core/modes/SceneNames.h"

#include <array>

namespace game {
namespace {
using S = SceneNames;

constexpr ModeScene Fixed(const char* name) {
    return ModeScene{name, nullptr};
}
// Keeps the function rather than its result. Calling it while the table is built would be
// impossible in a constant expression, and the first call also fixes the configured names for the
// run.
constexpr ModeScene Configured(const std::string& (*name)()) {
    return ModeScene{nullptr, name};
}
constexpr ModeScene RESULT = Configured(&S::SCENE_GAME_RESULT);
constexpr ModeScene MODE_SELECT = Configured(&S::SCENE_MODE_SELECT);

// Fields a row leaves out keep the defaults of GameModeInfo: portrait, no key prefix or suffix, no
// scene, no controller. EventMode, for example, names no game scene, so GameSceneOf composes
// "GameEventMode". A new mode goes at the position equal to its enum value, and the array size
// grows with it.
constexpr std::array<GameModeInfo, 14> ROWS = {{
    {.mode = GameMode::FreePlay,
     .name = "FreePlay",
     .gameScene = Fixed(S::SCENE_GAME),
     .challengeScene = Fixed(S::SCENE_GAME_CHALLENGE),
     .controllerType = "GameController",
     .leaderboardName = "FreePlay",
     .resultScene = RESULT,
     .homeScene = Configured(&S::SCENE_LEVEL_SELECT)},
    {.mode = GameMode::StoryMode,
     .name = "StoryMode",
     .gameScene = Fixed(S::SCENE_GAME),
     .challengeScene = Fixed(S::SCENE_GAME_CHALLENGE),
     .controllerType = "GameController",
     .leaderboardName = "StoryMode",
     .resultScene = RESULT,
     .homeScene = MODE_SELECT},
    {.mode = GameMode::EventMode,
     .name = "EventMode",
     .controllerType = "GameController",
     .leaderboardName = "EventMode",
     .resultScene = RESULT,
     .homeScene = MODE_SELECT},
    {.mode = GameMode::Challenge,
     .name = "Challenge",
     .playsChallengeStyle = true,
     .leaderboardName = "Challenge",
     .resultScene = Fixed(S::SCENE_CHALLENGE_GAME_RESULT),
     .homeScene = MODE_SELECT},
    {.mode = GameMode::TilesHopFreePlay,
     .name = "TilesHopFreePlay",
     .gameScene = Fixed(S::SCENE_GAME_TILES_HOP),
     .challengeScene = Fixed(S::SCENE_GAME_CHALLENGE_TILES_HOP),
     .controllerType = "TilesHopGameController",
     // The duel's suffix word, used as a prefix.
     .keyForm = {.prefix = "-2rallek"},
     .songKeysUseKeyForm = true,
     .highScoreKeyForm = {.prefix = "-2rallek"},
     .leaderboardName = "TilesHopFreePlay",
     .resultScene = RESULT,
     .homeScene = Fixed(S::SCENE_LEVEL_SELECT_TILES_HOP)},
    {.mode = GameMode::FreePlayShottingGame,
     .name = "FreePlayShottingGame",
     .gameScene = Fixed(S::SCENE_GAME_SHOTTING_GAME),
     .challengeScene = Fixed(S::SCENE_GAME_CHALLENGE_SHOOTING_GAME),
     .controllerType = "ShottingGameController",
     .keyForm = {.prefix = "shotting-"},
     .songKeysUseKeyForm = true,
     .highScoreKeyForm = {.prefix = "shotting-"},
     .leaderboardName = "FreePlayShottingGame",
     .resultScene = RESULT,
     .homeScene = Fixed(S::SCENE_LEVEL_SELECT_SHOTTING_GAME)},
    {.mode = GameMode::CharacterTest,
     .name = "CharacterTest",
     .gameScene = Fixed(S::SCENE_GAME_CHARACTER_TEST),
     .controllerType = "CharacterTestSimulatorGameController",
     .keyForm = {.prefix = "ctest-", .withCharacter = true},
     .highScoreKeyForm = {.prefix = "ctest-"},
     .leaderboardName = "CharacterTest",
     .resultScene = RESULT,
     .homeScene = Configured(&S::SCENE_LEVEL_SELECT_CHARACTER_TEST)},
    {.mode = GameMode::FreePlayNoteUp,
     .name = "FreePlayNoteUp",
     .gameScene = Fixed(S::SCENE_GAME_NOTE_UP),
     .challengeScene = Fixed(S::SCENE_GAME_CHALLENGE_NOTE_UP),
     .controllerType = "DTUGameController",
     .leaderboardName = "FreePlayNoteUp",
     .resultScene = RESULT,
     .homeScene = Configured(&S::SCENE_LEVEL_SELECT)},
    {.mode = GameMode::StoryModeNoteUp,
     .name = "StoryModeNoteUp",
     .gameScene = Fixed(S::SCENE_GAME_NOTE_UP),
     .controllerType = "DTUGameController",
     .highScoreKeyForm = {.prefix = "note-up"},
     .leaderboardName = "StoryModeNoteUp",
     .resultScene = RESULT,
     .homeScene = MODE_SELECT},
    {.mode = GameMode::TwoRallek,
     .name = "TwoRallek",
     .gameScene = Fixed(S::SCENE_GAME_TWO_RALLEK),
     .controllerType = "TwoRallekGameController",
     .keyForm = {.suffix = "-2rallek"},
     .highScoreKeyForm = {.prefix = "-2rallek"},
     .leaderboardName = "TwoRallek",
     .resultScene = Fixed(S::SCENE_TWO_RALLEK_GAME_RESULT),
     .homeScene = Configured(&S::SCENE_LEVEL_SELECT_TWO_RALLEK)},
    {.mode = GameMode::Food,
     .name = "Food",
     .leaderboardName = "Food",
     .resultScene = Fixed(S::SCENE_FOOD_GAME_RESULT),
     .homeScene = MODE_SELECT},
    {.mode = GameMode::CharacterTestV2,
     .name = "CharacterTestV2",
     .gameScene = Fixed(S::SCENE_GAME_CHARACTER_TEST_V2),
     .controllerType = "CharacterTestSimulatorGameControllerV2",
     .leaderboardName = "CharacterTestV2",
     .resultScene = RESULT,
     .homeScene = Fixed(S::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2)},
    {.mode = GameMode::FreePlayLandscape,
     .name = "FreePlayLandscape",
     .gameScene = Fixed(S::SCENE_GAME_LANDSCAPE),
     .orientation = ScreenOrientation::LANDSCAPE,
     .controllerType = "LandscapeGameController",
     .leaderboardName = "FreePlayLandscape",
     .resultScene = RESULT,
     .homeScene = MODE_SELECT},
    {.mode = GameMode::FreePlayNoteUpLandscape,
     .name = "FreePlayNoteUpLandscape",
     .gameScene = Fixed(S::SCENE_GAME_NOTE_UP_LANDSCAPE),
     .orientation = ScreenOrientation::LANDSCAPE,
     .leaderboardName = "FreePlayNoteUpLandscape",
     .resultScene = RESULT,
     .homeScene = MODE_SELECT},
}};

// Compares each row's mode with its position, so two swapped rows stop the build instead of giving
// one mode the other's scenes and keys. A slot left unfilled at the end also fails, because its
// mode defaults to FreePlay, which is 0.
constexpr bool InModeOrder() {
    for (std::size_t i = 0; i < ROWS.size(); ++i)
        if (static_cast<std::size_t>(ROWS[i].mode) != i) return false;
    return true;
}
static_assert(InModeOrder(), "the rows are indexed by GameMode");
} // namespace

// With key "song1" and character "7", the CharacterTest key form gives "ctest-7-song1" and the
// TwoRallek one gives "song1-2rallek". The dash after the character is added even when the id is
// empty, giving "ctest--song1".
std::string ModeKeyForm::Apply(std::string_view key, std::string_view characterId) const {
    std::string out(prefix);
    if (withCharacter) {
        out += characterId;
        out += '-';
    }
    out += key;
    out += suffix;
    return out;
}

std::string ModeScene::Name() const {
    // A configured name wins over a fixed one. The null test below matters because a std::string
    // must not be constructed from a null pointer.
    if (configured) return configured();
    return fixed ? std::string(fixed) : std::string();
}

// The span views an array with static storage, so it and the row pointers from Find stay valid for
// the whole run.
std::span<const GameModeInfo> GameModeTable::Rows() {
    return ROWS;
}

const GameModeInfo* GameModeTable::Find(GameMode mode) {
    const auto index = static_cast<std::int32_t>(mode);
    // The range is checked while the index is still signed, so -1 is refused before the cast to an
    // unsigned index. With 14 rows, 13 is the last index accepted.
    if (index < 0 || index >= static_cast<std::int32_t>(ROWS.size())) return nullptr;
    return &ROWS[static_cast<std::size_t>(index)];
}

std::string GameModeTable::GameSceneOf(GameMode mode) {
    const GameModeInfo* row = Find(mode);
    if (row && !row->gameScene.IsNone()) return row->gameScene.Name();
    // Reached for a row without a game scene, such as Food ("GameFood"), and for a value without a
    // row: 99 gives "Game99", since GameModeName falls back to the number.
    return std::string(SceneNames::SCENE_GAME) + GameModeName(mode);
}

} // namespace game
