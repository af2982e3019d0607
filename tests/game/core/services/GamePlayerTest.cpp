#include "game/core/services/GamePlayer.h"

#include "engine/services/DeviceInfo.h"
#include "engine/store/DataFolder.h"
#include "game/core/services/LeaderboardPlayer.h"
#include "game/core/stores/PlayerDataFixture.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"

namespace {
using game::GamePlayer;

// The device id is the real one of the test's data folder: made on first use and kept there.
class GamePlayerTest : public testsupport::PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        GamePlayer::SetCurrentPlayer(GamePlayer());
    }
};

TEST_F(GamePlayerTest, MainPlayerIsThisInstallAndItsNameFollowsTheProfile) {
    const GamePlayer& me = GamePlayer::CurrentPlayer();
    EXPECT_TRUE(engine::services::DeviceInfo::IsValidIdentifier(me.PlayerId())) << me.PlayerId();
    EXPECT_TRUE(me.IsMainPlayer());
    EXPECT_EQ(me.Name(), "Anonymous");
    game::PlayerDataSections::Instance().GetProfileData().SetPlayerName("Mai");
    EXPECT_EQ(me.Name(), "Mai");
    EXPECT_EQ(me.gamePackageId, game::GameConfig::APPLICATION_ID);
    // A player record made later in the run, or in a later run of the same install, is the same player.
    EXPECT_TRUE(GamePlayer().IsMainPlayer());
    EXPECT_EQ(GamePlayer().PlayerId(), me.PlayerId());
}

TEST_F(GamePlayerTest, OnlyANonEmptyIdOfThisDeviceIsTheMainPlayer) {
    game::PlayerDataSections::Instance().GetProfileData().SetPlayerName("Mai");
    GamePlayer other("Lan", "device-2", "pkg");
    EXPECT_FALSE(other.IsMainPlayer());
    EXPECT_EQ(other.Name(), "Lan");
    other.SetName("Hoa");
    EXPECT_EQ(other.Name(), "Hoa");
    // Leaderboard rows without an id are nobody's: they keep their own names.
    game::LeaderboardPlayer row;
    row.name = "Tuan";
    EXPECT_FALSE(row.IsMainPlayer());
    EXPECT_EQ(row.Name(), "Tuan");
    EXPECT_FALSE(GamePlayer("Vy", "", "").IsMainPlayer());
}

} // namespace
