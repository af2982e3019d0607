#pragma once
// A headless engine with a private preference store, the run's level controller over the packaged
// songs, and records that stand for finished games.

#include "../core/stores/PlayerDataFixture.h"
#include "game/core/activity/AchievementCheckContext.h"
#include "game/core/records/MatchRecorder.h"
#include "game/screens/RunServices.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>

namespace testsupport {

class ProgressionTest : public EngineTest {
public:
    /// A won free-play game of the song with the given misses.
    static std::shared_ptr<game::MatchRecorder> Game(std::string songId = "lantern-walk", int misses = 0) {
        auto record = std::make_shared<game::MatchRecorder>();
        record->SongId = std::move(songId);
        record->MissCount = misses;
        return record;
    }
    /// The finished-game event of a record.
    static game::AchievementCheckContext Context(std::shared_ptr<const game::MatchRecorder> record) {
        return game::AchievementCheckContext(std::move(record));
    }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        data.SetUp();
    }
    void TearDown() override {
        data.TearDown();
        EngineTest::TearDown();
    }

    /// The level controller with the packaged song list.
    static game::LevelController* Level() { return game::EnsureRunServices(); }

private:
    struct Data : PlayerDataTest {
        void TestBody() override {}
        using PlayerDataTest::SetUp;
        using PlayerDataTest::TearDown;
    } data;
};

} // namespace testsupport
