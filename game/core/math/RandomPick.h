#pragma once
// Random picks from lists. Every pick draws from an engine::Random (the engine-wide one unless a caller
// brings its own), so a seeded headless run picks the same items every time.

#include "engine/core/Random.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace game {

/// Shuffling and random sampling of sequences.
class RandomPick {
public:
    RandomPick() = delete;

    /// The generator used when a caller passes none: the engine-wide one, seeded by the run's seed.
    static engine::Random& Shared() { return engine::Random::Global(); }

    /// Shuffles the list in place (Fisher-Yates from the last index down, each position swapped with one
    /// drawn uniformly from 0 to itself). Lists of zero or one element are left as they are.
    template <std::ranges::random_access_range List>
    static void Shuffle(List& list, engine::Random* random = nullptr) {
        engine::Random& rng = random ? *random : Shared();
        const auto size = static_cast<int>(std::ranges::size(list));
        auto first = std::ranges::begin(list);
        for (int k = size - 1; k >= 1; --k) {
            const int j = rng.Range(0, k + 1);
            using std::swap;
            swap(first[j], first[k]);
        }
    }

    /// A shuffled copy of the sequence cut to its first min(count, length) elements; the source is not
    /// changed. A count of zero or less gives an empty list.
    template <std::ranges::input_range Sequence>
    static std::vector<std::ranges::range_value_t<Sequence>> TakeRandom(const Sequence& sequence, int count,
                                                                        engine::Random* random = nullptr) {
        std::vector<std::ranges::range_value_t<Sequence>> copy(std::ranges::begin(sequence),
                                                               std::ranges::end(sequence));
        Shuffle(copy, random);
        const size_t keep = count <= 0 ? 0 : std::min(copy.size(), static_cast<size_t>(count));
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(keep), copy.end());
        return copy;
    }
};

} // namespace game
