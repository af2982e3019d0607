/*
 * Draws numbers from a seedable generator; an empty or reversed range returns its minimum without
 * advancing the generator.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, so Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(gen_);
}

float Random::Value() {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    float v = d(gen_);
    // Rounding to float can produce exactly 1, which is turned into 0.
    return v >= 1.0f ? 0.0f : v;
}

Random& Random::Global() {
    static Random r(1);
    return r;
}

} // namespace engine
