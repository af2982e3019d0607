/*
 * Checks the easing curves against known values: both ends, the midpoint, clamping outside 0 to 1,
 * and the symmetry between In and Out forms.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include <vector>

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {
struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf; ///< progress at t = 0.5
};
// A curve added here gets the end, midpoint and clamping checks without further code. OutBack and
// OutElastic overshoot, so atHalf may exceed 1.
const std::vector<EaseCase> kEases = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
};
} // namespace

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const auto& c : kEases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, because a tween has to land on its end value without
        // rounding error.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        // Times outside the tween clamp to its ends.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 2.0f), 1.0f);
    }
}

TEST(EaseTest, InAndOutCurvesMirrorEachOther) {
    const std::vector<std::pair<Ease, Ease>> pairs = {
        {Ease::InQuad, Ease::OutQuad}, {Ease::InCubic, Ease::OutCubic}, {Ease::InSine, Ease::OutSine}};
    // Out read backward from its end gives In: at t = 0.3 InQuad is 0.09, OutQuad at 0.7 is 0.91,
    // and 1 - 0.91 = 0.09.
    for (auto [in, out] : pairs)
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(Evaluate(in, t), 1.0f - Evaluate(out, 1.0f - t), 1e-5f);
}
