#pragma once
// How close a touch came to its note's line.

#include <cstdint>

namespace game {

/// The rating of a hit, best first; stored and compared as a 32-bit integer.
enum class Judgement : std::int32_t { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };

/// Points of a PERFECT before its combo bonus, of a GOOD, and of a COOL (a BAD scores like a COOL
/// where it scores at all).
inline constexpr int SCORE_TOUCHED_PERFECT = 3;
inline constexpr int SCORE_TOUCHED_GOOD = 2;
inline constexpr int SCORE_TOUCHED_COOL = 1;

/// "PERFECT", "GOOD", "COOL", "BAD"; empty for a value outside the enumeration.
const char* JudgementName(Judgement judgement);

} // namespace game
