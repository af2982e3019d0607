/*
 * Checks where GamePlayer takes its name from: the main player reads the profile, other players
 * keep their own.
 */
#include "game/songs/GamePlayer.h"

#include "game/core/PlayerDataFixture.h"
#include "game/core/PlayerDataSections.h"
#include "game/core/PlayerProfileStore.h"

namespace {
using game::GamePlayer;

class GamePlayerTest : public testsupport::PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // The device id and current player are static, so they are set anew for each test.
        GamePlayer::SetDeviceUniqueIdentifier("device-1");
        GamePlayer::SetCurrentPlayer(GamePlayer());
    }
};

TEST_F(GamePlayerTest, MainPlayerNameFollowsTheProfile) {
    EXPECT_EQ(GamePlayer::CurrentPlayer().Name(), "Anonymous");
    EXPECT_TRUE(GamePlayer::CurrentPlayer().IsMainPlayer());
    game::PlayerDataSections::Instance().GetProfileData().SetPlayerName("Mai");
    // The rename reaches a player that already exists, so the name is not fixed when the player is
    // made.
    EXPECT_EQ(GamePlayer::CurrentPlayer().Name(), "Mai");
    EXPECT_EQ(GamePlayer::CurrentPlayer().gamePackageId, game::GameConfig::APPLICATION_ID);
}

TEST_F(GamePlayerTest, OtherPlayersKeepTheNameSetOnThem) {
    game::PlayerDataSections::Instance().GetProfileData().SetPlayerName("Mai");
    GamePlayer other("Lan", "device-2", "pkg");
    EXPECT_FALSE(other.IsMainPlayer());
    EXPECT_EQ(other.Name(), "Lan");
    other.SetName("Hoa");
    EXPECT_EQ(other.Name(), "Hoa");
}

} // namespace
