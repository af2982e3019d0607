/*
 * Gives every picker test a temporary folder of its own for the data root and the preference
 * database, and puts back the GameConfig settings it saved once the test ends. SetUp starts the
 * engine before it opens the stores. A derived fixture calls this SetUp before its own steps and
 * this TearDown after them.
 */
#pragma once
// A headless engine with a private preference store and the character select scene's services,
// for the picker tests; and the analytics events the game sent.

#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsEvent.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class PickerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "picker-test-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so pattern holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::store::DataFolder::SetRoot(dir / "data"));
        ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(dir / "prefs.db"));
        saved = Config{game::GameConfig::NUM_CHARACTERS_STEP_UNLOCK_BY_COIN,
                       game::GameConfig::MAX_COIN_TO_UNLOCK_CHARACTER,
                       game::GameConfig::IS_COIN_SYSTEM_ENABLED, game::GameConfig::NUM_ADS_TO_UNLOCK_SONG,
                       game::GameConfig::DEFAULT_UNLOCKED_CHARACTER_IDS};
    }
    void TearDown() override {
        game::GameConfig::NUM_CHARACTERS_STEP_UNLOCK_BY_COIN = saved.step;
        game::GameConfig::MAX_COIN_TO_UNLOCK_CHARACTER = saved.cap;
        game::GameConfig::IS_COIN_SYSTEM_ENABLED = saved.coins;
        game::GameConfig::NUM_ADS_TO_UNLOCK_SONG = saved.ads;
        game::GameConfig::DEFAULT_UNLOCKED_CHARACTER_IDS = saved.unlocked;
        EngineTest::TearDown();
        // The engine stops while the store is still open, and the store closes before its folder
        // is deleted.
        engine::store::PreferenceStore::CloseDefault();
        std::filesystem::remove_all(dir);
    }
    static engine::store::PreferenceStore& Prefs() { return engine::store::PreferenceStore::Default(); }

    // SetUp fills this by position. Four ints stand in a row, so a changed order would still
    // compile and restore the wrong settings.
    struct Config {
        int step, cap, coins, ads;
        std::string unlocked;
    };
    std::filesystem::path dir;
    Config saved{};
};

} // namespace testsupport
