#pragma once
// What emptied the player's health: the pre-game-over replay shows it again.

namespace game {

enum class GameOverReason { NONE = 0, MISS_NOTE = 1, WRONG_NOTE = 2, OP_DAMAGE = 3, HURT_NOTE = 4 };

} // namespace game
