/*
 * Maps a difficulty to its suffix without any state; the returned views point at string literals.
 */
#include "game/core/modes/GameDifficulty.h"

namespace game {

std::string_view DifficultyText(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return "-easy";
    case GameDifficulty::hard:
    case GameDifficulty::hell:
        return "-hard";
    default:
        return "";
    }
}

} // namespace game
