/*
 * Checks that shuffling and picking keep the right elements, repeat none and can be replayed from
 * a seed. The input is mostly the numbers from 0 upwards, so a sorted result can be compared with
 * a fresh sequence or searched for equal neighbours. No test states which order a seed must give.
 */
#include "game/core/math/RandomPick.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace game {
namespace {

std::vector<int> Numbers(int count) {
    std::vector<int> v(static_cast<size_t>(count));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(RandomPickTest, ShuffleIsASeededPermutation) {
    for (int size : {0, 1, 2, 10, 100}) {
        std::vector<int> a = Numbers(size), b = Numbers(size);
        // Two generators with one seed are needed, because a single one would have moved on after
        // the first shuffle.
        engine::Random first(42), second(42);
        RandomPick::Shuffle(a, &first);
        RandomPick::Shuffle(b, &second);
        EXPECT_EQ(a, b) << size; // same seed, same order
        std::vector<int> sorted = a;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Numbers(size)) << size; // nothing lost or doubled
    }
    std::vector<int> shuffled = Numbers(100);
    engine::Random random(7);
    RandomPick::Shuffle(shuffled, &random);
    EXPECT_NE(shuffled, Numbers(100));
}

TEST(RandomPickTest, ShuffleWithoutGeneratorUsesTheEngineSeed) {
    std::vector<std::string> a = {"a", "b", "c", "d", "e", "f", "g", "h"}, b = a;
    engine::Random::Global().Seed(1234);
    RandomPick::Shuffle(a);
    // Seeded again because the first shuffle advanced the global generator.
    engine::Random::Global().Seed(1234);
    RandomPick::Shuffle(b);
    EXPECT_EQ(a, b);
}

TEST(RandomPickTest, TakeRandomCutsAShuffledCopy) {
    const std::vector<int> source = Numbers(6);
    const struct {
        int count;
        size_t expectedSize;
    } rows[] = {{3, 3}, {6, 6}, {50, 6}, {0, 0}, {-2, 0}};
    // The count is clamped to what the source holds: 50 out of six gives six, and -2 gives none.
    for (const auto& row : rows) {
        engine::Random random(5);
        const std::vector<int> picked = RandomPick::TakeRandom(source, row.count, &random);
        ASSERT_EQ(picked.size(), row.expectedSize) << row.count;
        std::vector<int> sorted = picked;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << "duplicate pick";
        for (int v : picked) EXPECT_TRUE(v >= 0 && v < 6);
    }
    EXPECT_EQ(source, Numbers(6)); // the source is not touched
    EXPECT_TRUE(RandomPick::TakeRandom(std::vector<int>{}, 3).empty());
}

} // namespace
} // namespace game
