/*
 * Checks how leaderboard answers are built from parsed JSON: single bad entries are tolerated, but
 * an answer without a player list gives no board at all.
 */
#include "game/core/services/GetGameModeLeaderboardResponse.h"
#include "game/core/services/PostGameModeScoreResponse.h"
#include "game/core/text/TextUtil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(LeaderboardResponseTest, AnswersAreReadByMemberNameAndForgiveBadEntries) {
    const auto answer = nlohmann::json::parse(R"({
        "gameMode": 9,
        "topPlayers": [
            {"name": "Ana", "playerId": "d1", "gamePackageId": "p", "score": 1200},
            "not a player",
            {"name": 7, "playerId": "d2", "score": 3.9e12}
        ]})");
    const auto board = game::GetGameModeLeaderboardResponse::FromJson(answer);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GameMode(), 9);
    // The bare string is dropped, while the object whose name is a number stays, with an empty
    // name.
    ASSERT_EQ(board->TopPlayers().size(), 2u);
    EXPECT_EQ(board->TopPlayers()[0].name, "Ana");
    EXPECT_EQ(board->TopPlayers()[0].score, 1200);
    EXPECT_EQ(board->TopPlayers()[1].name, "");
    // 3.9e12 does not fit a 32-bit int, so the score stops at the largest one instead of wrapping.
    EXPECT_EQ(board->TopPlayers()[1].score, 2147483647);
    // Compares the whole text, so the order of the members matters as well as their values.
    EXPECT_EQ(game::TextUtil::ToJsonText(board->TopPlayers()[0]),
              R"({"name":"Ana","playerId":"d1","gamePackageId":"p","score":1200})");

    EXPECT_FALSE(game::PostGameModeScoreResponse::FromJson(nlohmann::json::array()));
    EXPECT_FALSE(game::PostGameModeScoreResponse::FromJson(nlohmann::json::object())) << "no list, no board";
    // An empty list is enough for a board; only a missing one is refused.
    EXPECT_TRUE(game::PostGameModeScoreResponse::FromJson(nlohmann::json::parse(R"({"topPlayers": []})")));
}

} // namespace
