#pragma once
// How a game ended, as the result screens and the activity listeners read it.

#include <cstdint>

namespace game {

/// Outcome of a game; stored as a 32-bit integer.
enum class GameResultType : std::int32_t { WIN = 0, LOSE = 1, CHALLENGE_BROKEN = 2 };

} // namespace game
