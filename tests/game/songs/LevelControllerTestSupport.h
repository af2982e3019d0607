#pragma once
// A headless engine with a throw-away preference store, a default configuration and small
// catalogues, for the level controller's tests.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/songs/LevelController.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

/// One catalogue entry: id and week; the week id is "w" + week unless given.
struct SongEntry {
    std::string id;
    int week = 0;
    std::string weekId = {};
};

/// A catalogue of the given songs, in that order.
inline std::shared_ptr<SongData> Catalogue(const std::vector<SongEntry>& songs) {
    auto catalogue = std::make_shared<SongData>();
    for (const SongEntry& entry : songs) {
        Song song;
        song.id = entry.id;
        song.songName = entry.id;
        song.singer = "singer-" + entry.id;
        song.week = entry.week;
        song.weekId = entry.weekId.empty() ? "w" + std::to_string(entry.week) : entry.weekId;
        catalogue->listSong.push_back(std::move(song));
    }
    return catalogue;
}

/// The ids of a song list, in order.
inline std::vector<std::string> Ids(const std::vector<Song>& songs) {
    std::vector<std::string> ids;
    for (const Song& song : songs) ids.push_back(song.id);
    return ids;
}

/// Engine, preference store and configuration reset for every test.
class LevelControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConfig::ResetToDefaults();
        // Plain catalogue order, so that tests name weeks as they are written.
        GameConfig::SEED_WEEK_SORT = 123456789;
        engine::Random::Global().Seed(7);
        folder_ = std::filesystem::temp_directory_path() /
                  ("ostrebay-level-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(folder_ / "prefs.db"));
    }
    void TearDown() override {
        LevelController::reloadRunningGame = nullptr;
        LevelController::weekBannerCount = nullptr;
        LevelController::isWeekSelectionActive = nullptr;
        EngineTest::TearDown();
        engine::store::PreferenceStore::CloseDefault();
        GameConfig::ResetToDefaults();
        std::filesystem::remove_all(folder_);
    }

    /// A level controller created the way a scene builds one: fields set before it wakes.
    LevelController* Create(std::shared_ptr<SongData> catalogue,
                            const std::string& name = "LevelController") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* controller = go->AddComponent<LevelController>();
        controller->songData = std::move(catalogue);
        go->SetActive(true);
        return controller;
    }

    /// Prefs of the test.
    engine::store::PreferenceStore& Prefs() { return engine::store::PreferenceStore::Default(); }

private:
    std::filesystem::path folder_;
};

} // namespace game::test
