#pragma once
// Seeded random numbers. One engine-wide generator, seeded from --seed, so that headless runs
// repeat exactly; code that needs its own stream makes a Random of its own.

#include <cstdint>
#include <random>

namespace engine {

/// A small deterministic generator (mt19937) with the ranges game code asks for.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    /// Reseeds this generator.
    void Seed(std::uint32_t seed) { gen_.seed(seed); }
    /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1).
    float Value();

    /// The engine-wide generator.
    static Random& Global();

private:
    std::mt19937 gen_;
};

} // namespace engine
