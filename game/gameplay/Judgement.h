#pragma once
// How close a touch came to its note's line.

#include <cstdint>

namespace game {

/// The rating of a hit, best first; stored and compared as a 32-bit integer.
enum class Judgement : std::int32_t { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };

/// "PERFECT", "GOOD", "COOL", "BAD"; empty for a value outside the enumeration.
const char* JudgementName(Judgement judgement);

} // namespace game
