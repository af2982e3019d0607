/*
 * Keeps one player's running tally: Hit and Miss update the counters, the combo and the score,
 * while the per-note shares are worked out once in the constructor. The combo links the two calls,
 * since hits build it up, a PERFECT is paid by its length, and a miss sends it back to 0.
 */
#include "game/gameplay/SongHitStats.h"

#include "game/core/activity/Guid.h"
#include "game/core/config/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {
/// The configured scale shared out over `count` notes; a player without notes has nothing to share.
float Share(int count) {
    // The guard also covers a negative count, and the casts keep the fraction that integer
    // division would drop.
    return count > 0 ? static_cast<float>(GameConfig::HIT_STATS_SCALE) / static_cast<float>(count) : 0.0f;
}
} // namespace

SongHitStats::SongHitStats(std::string playerName, std::string shortName, int totalNotes, int plainNoteCount,
                           engine::gfx::Sprite icon, float scoreRatio)
    : id_(NewGuidText()), playerName_(std::move(playerName)), shortName_(std::move(shortName)),
      icon_(std::move(icon)), totalNotes_(totalNotes), plainNoteCount_(plainNoteCount),
      noteScore_(Share(totalNotes)), plainNoteScore_(Share(plainNoteCount) * 0.25f), scoreRatio_(scoreRatio) {
}

void SongHitStats::Hit(int count, Judgement judgement) {
    hitBalance_ += count;
    // Raised before the points are worked out, so the hit being judged counts in its own bonus.
    combo_ += 1;
    int points = 0;
    switch (judgement) {
    case Judgement::PERFECT:
        ++perfectCount_;
        // With a cap of 10, a combo of 4 adds 4 and a combo of 25 adds 10. The inner max turns a
        // negative cap into 0, because std::clamp needs an upper bound no lower than its lower
        // one.
        points =
            SCORE_TOUCHED_PERFECT + std::clamp(combo_, 0, std::max(GameConfig::MAX_COMBO_BONUS_PER_HIT, 0));
        break;
    case Judgement::GOOD:
        ++goodCount_;
        points = SCORE_TOUCHED_GOOD;
        break;
    case Judgement::COOL:
        ++coolCount_;
        points = SCORE_TOUCHED_COOL;
        break;
    case Judgement::BAD:
        ++badCount_;
        points = SCORE_TOUCHED_COOL;
        break;
    }
    // The default rounding mode rounds a value exactly halfway to the even neighbour.
    score_ += static_cast<int>(std::nearbyint(static_cast<double>(scoreRatio_) * points));
}

// The score stays as it is, and the balance can fall below 0 when misses outnumber hits.
void SongHitStats::Miss() {
    ++missCount_;
    --hitBalance_;
    combo_ = 0;
}

std::string SongHitStats::ToString() const {
    return fmt::format("miss: {}, hit: {}, perfect: {}, total notes: {}, note score: {}", missCount_,
                       hitBalance_, perfectCount_, totalNotes_, noteScore_);
}

} // namespace game
