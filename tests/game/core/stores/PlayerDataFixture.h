#pragma once
// A private data folder and preference store per test, and a frozen calendar clock, so that stored
// values, files and expiry dates never leak between tests or depend on the day they run.

#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/WallClock.h"
#include "game/core/config/GameConfig.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace testsupport {

class PlayerDataTest : public ::testing::Test {
protected:
    using TimePoint = std::chrono::system_clock::time_point;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "playerdata-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(dir / "data"));
        root = engine::store::DataFolder::Root();
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(dir / "prefs.db"));
        engine::WallClock::Set(kNow);
        savedAdsToUnlock = game::GameConfig::NUM_ADS_TO_UNLOCK_SONG;
    }
    void TearDown() override {
        game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = savedAdsToUnlock;
        engine::store::PreferenceStore::CloseDefault();
        engine::WallClock::Reset();
        std::filesystem::remove_all(dir);
    }

    static engine::store::PreferenceStore& Prefs() { return engine::store::PreferenceStore::Default(); }
    /// The int as a second reader of the store's file sees it: only values already saved are there.
    int IntOnDisk(std::string_view key, int whenMissing = -1) const {
        engine::store::PreferenceStore reader;
        if (!reader.Open(dir / "prefs.db")) return whenMissing;
        return reader.GetInt(key, whenMissing);
    }

    /// A fixed "now": 2024-03-05 12:00 UTC.
    static constexpr TimePoint kNow = TimePoint(
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 5}.time_since_epoch() + std::chrono::hours{12});

    std::filesystem::path dir;
    std::filesystem::path root;
    int savedAdsToUnlock = 0;
};

} // namespace testsupport
