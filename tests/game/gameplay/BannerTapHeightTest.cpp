#include "game/gameplay/GameController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BannerTapHeight, TheLineStandsJustAboveTheBannersTopEdge) {
    // A 150 px banner on a 2,400 px screen with an orthographic size of 10.
    EXPECT_NEAR(BannerTopTapHeight(150.0f / 2400.0f, 10.0f), -6.35f, 1e-5f);
    EXPECT_NEAR(BannerTopTapHeight(0.0f, 5.0f), -2.6f, 1e-5f);
}

} // namespace
} // namespace game
