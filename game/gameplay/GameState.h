#pragma once
// Where a game scene's song stands, from loading through play to its end.

#include <cstdint>

namespace game {

/// State of the game controller; stored as a 32-bit integer.
enum class GameState : std::int32_t {
    PREPARING = 0,      ///< loading, or counting down before play; the initial state
    PLAYING = 1,        ///< notes scroll and touches are judged
    PAUSE = 2,          ///< paused by the player
    GAME_OVER = 3,      ///< health ran out, or the game-over screen is up
    PRE_GAME_OVER = 4,  ///< the song is over (end animations and results follow), or the scene is left
    PAUSE_TUTORIAL = 5, ///< play is held by the tutorial
};

} // namespace game
