#pragma once
// A chart's notes counted per side, hold notes weighted by their length, and the score ratio that
// balances the two sides of a duel: the side with fewer weighted notes gets the larger ratio, and
// the two ratios sum to 2.

namespace game {

class LevelData;

/// Per-side note counts and weights of a chart.
class ChartSideStats {
public:
    int totalWeight = 0, totalCount = 0;
    int playerWeight = 0, playerCount = 0;
    int opponentWeight = 0, opponentCount = 0;
    /// Both 1 for a chart without notes.
    float playerScoreRatio = 1.0f, opponentScoreRatio = 1.0f;
    const LevelData* chart = nullptr;

    /// Counts the chart's play list at `noteSpeed` (world units per second; 0 or less: the
    /// configured default speed).
    explicit ChartSideStats(const LevelData& chart, float noteSpeed = 0.0f);

    /// A note's weight: 1, or for a hold note (size at least 2.8) ceil(size / minimum size).
    static int Weight(float size, float minimumSize);
};

} // namespace game
