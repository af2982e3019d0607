/*
 * Runs one-second shakes of position, scale and rotation and judges the path from recorded
 * offsets. Run makes a fresh object, shakes it and notes its offset from the start after every
 * frame; the table of kinds lets the same code drive all three. The tests look at the bounds, the
 * exact return, the direction changes and the repeatability under a fixed seed.
 */
#include "engine/core/Random.h"
#include "engine/tween/Shakes.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {
struct ShakeKind {
    const char* name;
    std::function<Tween(Transform*, float, float, int, float, bool)> make;
    // Rotation is a single angle, so its reader puts it in x and leaves y and z at 0; offsets and
    // lengths then work alike for every kind.
    std::function<Vec3(const Transform&)> read;
};
const std::vector<ShakeKind> kKinds = {
    {"position", ShakePosition, [](const Transform& t) { return t.localPosition(); }},
    {"scale", ShakeScale, [](const Transform& t) { return t.localScale(); }},
    {"rotation", ShakeRotation, [](const Transform& t) { return Vec3(t.localRotation(), 0, 0); }},
};

class ShakeTest : public testsupport::EngineTest {
protected:
    /// Offsets from the start value, one per frame of a 1 s shake.
    std::vector<Vec3> Run(const ShakeKind& kind, float strength, float randomness, bool fadeOut = true) {
        GameObject* go = GameObject::Create("shaken");
        // The x and y start values differ from the defaults, so a shake that ended at a default
        // instead of its start would be noticed.
        go->transform()->SetLocalPosition({2, 3, 0});
        go->transform()->SetLocalScale({1.5f, 1.5f, 1});
        go->transform()->SetLocalRotation(30);
        start = kind.read(*go->transform());
        kind.make(go->transform(), 1.0f, strength, 10, randomness, fadeOut);
        std::vector<Vec3> offsets;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            offsets.push_back(kind.read(*go->transform()) - start);
        }
        end = kind.read(*go->transform());
        return offsets;
    }
    Vec3 start, end;
};
} // namespace

TEST_F(ShakeTest, EveryKindStaysWithinStrengthAndReturnsExactlyToStart) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const float strength = kind.name == std::string("rotation") ? 20.0f : 0.5f;
        const auto offsets = Run(kind, strength, 90);
        float largest = 0;
        for (const Vec3& o : offsets) {
            EXPECT_EQ(o.z, 0.0f);
            largest = std::max(largest, o.Length());
        }
        EXPECT_LE(largest, strength * 1.0001f);
        EXPECT_GT(largest, strength * 0.3f) << "it does shake";
        EXPECT_EQ(end, start);
        // Fading out: the last tenth moves by less than a fifth of the strength.
        for (std::size_t i = 54; i < offsets.size(); ++i) EXPECT_LE(offsets[i].Length(), strength * 0.2f);
    }
}

TEST_F(ShakeTest, RandomnessZeroSwingsAlongOneLineAndVibratoCountsDirectionChanges) {
    const auto line = Run(kKinds[0], 1.0f, 0);
    const Vec3 axis = line[3];
    // The cross product of two offsets is 0 when both lie on one line through the start.
    for (const Vec3& o : line) EXPECT_NEAR(axis.x * o.y - axis.y * o.x, 0.0f, 1e-4f);

    // Without fading, an axis shake at randomness 0 flips between +strength and -strength:
    // 10 picks in 1 s cross zero 9 times.
    const auto swings = Run(kKinds[2], 10.0f, 0, false);
    // A sign of 0 means that no swing has been seen yet, so the first one does not count as a
    // crossing.
    int crossings = 0, sign = 0;
    float largest = 0;
    for (const Vec3& o : swings) {
        largest = std::max(largest, std::abs(o.x));
        // Offsets this close to zero have no clear side and could add false crossings.
        if (std::abs(o.x) < 1e-4f) continue;
        const int now = o.x > 0 ? 1 : -1;
        if (sign != 0 && now != sign) ++crossings;
        sign = now;
    }
    EXPECT_EQ(crossings, 9);
    EXPECT_GT(largest, 8.0f);
}

TEST_F(ShakeTest, SameSeedGivesTheSamePath) {
    Random::Global().Seed(7);
    const auto first = Run(kKinds[0], 1.0f, 90);
    // Both runs draw from the global generator; without seeding again the second would carry on
    // where the first stopped and take another path.
    Random::Global().Seed(7);
    const auto second = Run(kKinds[0], 1.0f, 90);
    EXPECT_EQ(first, second);
}
