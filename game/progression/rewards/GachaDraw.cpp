/*
 * Turns the weights of a gacha's rewards into ranges and looks up a random number in them.
 * DrawReward runs the whole path: it recomputes the ranges, rolls, then asks RowAt for the row. It
 * only picks; paying and granting are left to the caller.
 */
#include "game/progression/rewards/GachaDraw.h"

#include "engine/core/Random.h"
#include "engine/debug/Log.h"

#include <cmath>

namespace game {

bool GachaDraw::CanDraw(const GachaMaster& gacha) {
    if (gacha.listRewards.empty()) return false;
    // Written as a negation so that NaN, which fails every comparison, is refused too; an infinite
    // weight would turn the shares into NaN.
    for (const GachaRewardMaster& row : gacha.listRewards)
        if (!(row.weight > 0) || !std::isfinite(row.weight)) return false;
    return true;
}

bool GachaDraw::UpdateProbabilityRanges(GachaMaster& gacha) {
    if (!CanDraw(gacha)) return false;
    double total = 0;
    for (const GachaRewardMaster& row : gacha.listRewards) total += row.weight;
    double s = 0;
    // Weights 1, 1 and 2 give 0 to 25, 25 to 50 and 50 to 100. The sum runs in double, and each
    // probFrom is cast from the same value as the previous probTo, so no gap opens between
    // neighbours.
    for (GachaRewardMaster& row : gacha.listRewards) {
        row.probFrom = static_cast<float>(s);
        s += row.weight / total * 100.0;
        row.probTo = static_cast<float>(s);
    }
    return true;
}

std::optional<std::size_t> GachaDraw::RowAt(const GachaMaster& gacha, float r) {
    if (gacha.listRewards.empty()) return std::nullopt;
    for (std::size_t i = 0; i < gacha.listRewards.size(); ++i)
        if (gacha.listRewards[i].probFrom <= r && r <= gacha.listRewards[i].probTo) return i;
    // The sum of the shares may fall a rounding short of 100: the top end belongs to the last row.
    return gacha.listRewards.size() - 1;
}

std::optional<std::size_t> GachaDraw::DrawReward(GachaMaster& gacha, engine::Random& random) {
    ENGINE_LOG_INFO("DRAW GACHA :: {}", gacha.id);
    // Recomputed for every draw, so a changed weight takes effect at once; this is why the gacha
    // is not const.
    if (!UpdateProbabilityRanges(gacha)) {
        ENGINE_LOG_ERROR("gacha {}: no rewards or a weight not above 0; nothing is drawn", gacha.id);
        return std::nullopt;
    }
    const float r = random.Range(0.0f, 100.0f);
    ENGINE_LOG_INFO("PROB RAND = {}", r);
    auto row = RowAt(gacha, r);
    if (row) ENGINE_LOG_INFO("Reward result = {}", gacha.listRewards[*row].reward.id);
    return row;
}

} // namespace game
