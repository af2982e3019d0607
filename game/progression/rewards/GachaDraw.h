#pragma once
// The weighted pick of a gacha draw: each reward row owns a share of 0..100 in list order, and a
// uniform number in 0..100 names the row. A gacha whose weights cannot make shares draws nothing.

#include "game/core/records/GachaMasterCollection.h"

#include <optional>

namespace engine {
class Random;
}

namespace game {

/// The draw of a gacha.
class GachaDraw {
public:
    /// Computes probFrom and probTo of every row from the weights: the shares tile 0..100 in list
    /// order. False (and the ranges untouched) when there is no row, a weight is not above 0 or
    /// not a number.
    static bool UpdateProbabilityRanges(GachaMaster& gacha);
    /// True when a draw can pick a row: at least one row, every weight above 0.
    static bool CanDraw(const GachaMaster& gacha);
    /// The index of the row a number r (0..100) falls in: the first row with probFrom <= r <= probTo
    /// (the earlier row wins a shared boundary); the last row when rounding left r above every range.
    static std::optional<std::size_t> RowAt(const GachaMaster& gacha, float r);
    /// Picks a row by weight; empty when the gacha cannot draw.
    static std::optional<std::size_t> DrawReward(GachaMaster& gacha, engine::Random& random);
};

} // namespace game
