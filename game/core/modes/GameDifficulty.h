#pragma once
// Difficulty of a play. Chart files and downloaded stages carry it as a name suffix.

#include <cstdint>
#include <string_view>

namespace game {

/// Difficulty; stored as a 32-bit integer.
enum class GameDifficulty : std::int32_t {
    easy = 0,
    normal = 1,
    hard = 2,
    hell = 3,
};

/// The chart-file suffix: "-easy", "" for normal, "-hard" for hard and for hell (hell plays the hard
/// chart); "" for a value outside the enumeration.
std::string_view DifficultyText(GameDifficulty difficulty);

} // namespace game
