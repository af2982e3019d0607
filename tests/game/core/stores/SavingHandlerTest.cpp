/*
 * Checks that SavingHandler takes its best score from the default preference store, using a
 * database file made for each test and removed afterwards.
 */
#include "game/core/stores/SavingHandler.h"

#include "engine/store/PreferenceStore.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

class SavingHandlerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time from sharing a file.
        file = fs::temp_directory_path() / ("saving-handler-" + std::to_string(::getpid()) + ".db");
        fs::remove(file);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(file));
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::store::PreferenceStore::CloseDefault();
        fs::remove(file);
        // SQLite may leave these companion files beside the database. The += changes a temporary
        // copy, so file keeps its own name.
        fs::remove(fs::path(file) += "-wal");
        fs::remove(fs::path(file) += "-shm");
    }
    fs::path file;
};

TEST_F(SavingHandlerTest, LoadsTheStoredBestScoreWhenCreated) {
    EXPECT_EQ(game::SavingHandler::Instance()->bestScore, 0);
    engine::store::PreferenceStore::Default().SetInt("bestScore", 4200);
    // The instance already exists with a score of 0, so LoadData is called to read the new value.
    game::SavingHandler::Instance()->LoadData();
    EXPECT_EQ(game::SavingHandler::Instance()->bestScore, 4200);
}

} // namespace
