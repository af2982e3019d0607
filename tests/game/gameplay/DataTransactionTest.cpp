/*
 * Fills the shared DataTransaction instance with a lost match, loads an empty scene, then reads
 * the same values back through a fresh Instance() call.
 */
#include "game/gameplay/DataTransaction.h"

#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class DataTransactionTest : public testsupport::EngineTest {};
} // namespace

TEST_F(DataTransactionTest, CarriesTheResultAcrossASceneLoad) {
    // The builder adds nothing, so no object of the new scene can overwrite the values under test.
    SceneManager::Register("Next", [](Scene&) {});
    auto* hand = game::DataTransaction::Instance();
    hand->perfectCount = 12;
    hand->missCount = 2;
    hand->gameAccuracy = 91.25f;
    hand->gameResult = game::GameResultType::LOSE;
    hand->matchRecorder = std::make_shared<game::MatchRecorder>();
    hand->matchRecorder->Score = 4321;

    SceneManager::LoadScene("Next");
    auto* after = game::DataTransaction::Instance();
    // A matching address alone could be reused memory, so the fields are compared too.
    EXPECT_EQ(after, hand);
    EXPECT_EQ(after->perfectCount, 12);
    EXPECT_EQ(after->missCount, 2);
    EXPECT_FLOAT_EQ(after->gameAccuracy, 91.25f);
    EXPECT_FALSE(after->IsWin());
    EXPECT_EQ(after->matchRecorder->Score, 4321);
}
