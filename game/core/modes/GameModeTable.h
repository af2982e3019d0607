#pragma once
// One row per game mode: everything about a mode that is not its controller's behaviour. The level
// controller names the mode's game scene from it, the player data store and the game state store
// build the mode's keys from it, the scene controllers take the result and home scenes from it, and
// the game scene builder takes the orientation and the controller type. A new mode is a row here
// plus its controller (game/README.md).

#include "game/core/modes/GameMode.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// How the screen is held in a mode's game scene.
enum class ScreenOrientation : std::int32_t { PORTRAIT = 0, LANDSCAPE = 1 };

/// How a mode turns a song key into its own: prefix + (character id + "-" when withCharacter) + key +
/// suffix. The forms are parts of stored keys, so they stay exactly as they are.
struct ModeKeyForm {
    std::string_view prefix{};
    std::string_view suffix{};
    bool withCharacter = false;

    /// The key in this form.
    std::string Apply(std::string_view key, std::string_view characterId = {}) const;
};

/// A scene of a row: a fixed name, one that follows the configuration, or none.
struct ModeScene {
    const char* fixed = nullptr;
    const std::string& (*configured)() = nullptr;

    /// The scene's name; empty for none.
    std::string Name() const;
    /// True when the row names no scene here.
    bool IsNone() const { return !fixed && !configured; }
};

/// The descriptor of one game mode.
struct GameModeInfo {
    GameMode mode = GameMode::FreePlay;
    /// The mode's name as stored keys and the backend spell it.
    std::string_view name{};
    /// The game scene; none: "Game" + name.
    ModeScene gameScene{};
    /// True for the challenge mode: its game scene is the challenge scene of its play style.
    bool playsChallengeStyle = false;
    /// The game scene when a challenge is played in this style; none: the mode has no challenge scene.
    ModeScene challengeScene{};
    /// How the screen is held in the game scene.
    ScreenOrientation orientation = ScreenOrientation::PORTRAIT;
    /// The game controller the game scene is built with (a name of the game scene's controller list);
    /// empty while the mode has no controller, and then its game scene is not built.
    std::string_view controllerType{};
    /// The mode's key form (GameStatic's key builders, the older unlock keys).
    ModeKeyForm keyForm{};
    /// The mode's song keys (LevelController::GetSongIdKey) take keyForm.
    bool songKeysUseKeyForm = false;
    /// The form of the older high-score keys.
    ModeKeyForm highScoreKeyForm{};
    /// The name the mode's leaderboard is kept under.
    std::string_view leaderboardName{};
    /// The scene that shows the result of a game.
    ModeScene resultScene{};
    /// The scene the result leads back to.
    ModeScene homeScene{};
};

/// The mode table.
class GameModeTable {
public:
    /// Every row, in GameMode order.
    static std::span<const GameModeInfo> Rows();
    /// The row of a mode; null for a value outside the enumeration.
    static const GameModeInfo* Find(GameMode mode);
    /// The game scene of a mode that is not played as a challenge: the row's, or "Game" + the mode's
    /// name.
    static std::string GameSceneOf(GameMode mode);
};

} // namespace game
