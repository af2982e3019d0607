/*
 * Weighs the notes of each side of a chart and derives score ratios that make up for an uneven
 * split. The constructor does all the work in one pass, using Weight to let long holds count for
 * more than single notes.
 */
#include "game/presentation/effects/ChartSideStats.h"

#include "game/core/config/GameConfig.h"
#include "game/songs/LevelData.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float HOLD_SIZE = 2.8f;

// Two decimals, computed: the same in every locale.
float RoundedToCents(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 100.0) / 100.0);
}
} // namespace

int ChartSideStats::Weight(float size, float minimumSize) {
    if (size < HOLD_SIZE || minimumSize <= 0) return 1;
    // Size 3.0 with a minimum of 0.7 is 4.29 minimum sizes long and weighs 5.
    return static_cast<int>(std::ceil(size / minimumSize));
}

ChartSideStats::ChartSideStats(const LevelData& level, float noteSpeed) : chart(&level) {
    const float speed = noteSpeed > 0 ? noteSpeed : GameConfig::BASE_BOX_SPEED;
    const float minimum = GameConfig::BOX_SIZE;
    for (const BoxBaseData& note : level.boxes) {
        const float size = std::max(note.length * speed, minimum);
        const int weight = Weight(size, minimum);
        (note.mustHitSection ? playerWeight : opponentWeight) += weight;
        ++(note.mustHitSection ? playerCount : opponentCount);
        totalWeight += weight;
        ++totalCount;
    }
    // Without notes there is nothing to balance: both sides keep their score.
    if (totalWeight <= 0) return;
    // Each side is scaled by the other's share: weights 30 for the player and 10 for the opponent
    // give 0.5 and 1.5, so both come to 15. Taking the second ratio from the rounded first keeps
    // their sum at 2.
    playerScoreRatio =
        RoundedToCents(static_cast<float>(opponentWeight) * 2.0f / static_cast<float>(totalWeight));
    opponentScoreRatio = RoundedToCents(2.0f - playerScoreRatio);
}

} // namespace game
