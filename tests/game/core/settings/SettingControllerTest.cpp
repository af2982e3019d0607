/*
 * Checks the settings front end, whose static methods keep each choice in the default preference
 * store and push some of them on to display, haptics and engine. A method called without a value
 * reads, and the same name with a value writes. Some writes reach the file at once, others stay in
 * memory until the store is next saved, and a second store opened on the same file tells the two
 * apart. The store, the config values, the display settings and the refresh rate cache are shared
 * by the process, so the fixture resets them around every test.
 */
#include "game/core/settings/SettingController.h"

#include "engine/core/Engine.h"
#include "engine/gfx/RenderQuality.h"
#include "engine/services/Haptics.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/DisplaySettings.h"
#include "game/core/settings/OutputDevice.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {
namespace fs = std::filesystem;
using engine::store::PreferenceStore;
using game::DisplaySettings;
using game::GameConfig;
using game::SettingController;

class SettingControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random part keeps test runs at the same time from sharing one preference file.
        root_ = fs::temp_directory_path() / ("ostrebay-settings-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        ASSERT_TRUE(PreferenceStore::OpenDefault(root_ / "prefs.db"));
        GameConfig::ResetToDefaults();
        DisplaySettings::Reset();
        // -1 marks the rate as not yet computed. Without this, a rate found by an earlier test
        // would be returned again.
        SettingController::maxRefreshRateCache = -1;
        // The language and the output device are read from these variables, so values from the
        // machine running the tests would change the results.
        for (const char* name :
             {"LC_ALL", "LC_MESSAGES", "LANG", game::OutputDevice::WIRELESS_ENVIRONMENT_VARIABLE})
            unsetenv(name);
    }
    void TearDown() override {
        // The store is closed before the folder that holds its file is removed.
        PreferenceStore::CloseDefault();
        GameConfig::ResetToDefaults();
        DisplaySettings::Reset();
        SettingController::maxRefreshRateCache = -1;
        fs::remove_all(root_);
    }
    static PreferenceStore& Prefs() { return PreferenceStore::Default(); }
    // What another process would read from the file now.
    int OnDisk(const std::string& key) {
        // Opens the file separately, so it sees saved values and not those still held in memory by
        // the default store. -99 is a value no test stores, so it means the key is not in the
        // file.
        PreferenceStore other;
        EXPECT_TRUE(other.Open(root_ / "prefs.db"));
        return other.GetInt(key, -99);
    }

    fs::path root_;
};

// One on/off setting with its stored key, reader and writer. The last field tells whether the
// writer saves to the file at once.
struct BoolSetting {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool saves;
};

// Each overloaded name stands twice in a row, and the pointer type of the field picks the reader
// or the writer. Only the flashlight and the combined notes save at once.
const BoolSetting kBoolSettings[] = {
    {"isSfxOn", SettingController::isSfxOn, SettingController::isSfxOn, false},
    {"isBgMusicOn", SettingController::isBgMusicOn, SettingController::isBgMusicOn, false},
    {"isVibration", SettingController::isVibration, SettingController::isVibration, false},
    {"isDisplayOpNote", SettingController::isDisplayOpNote, SettingController::isDisplayOpNote, false},
    {"is_show_rating", SettingController::IsShowRating, SettingController::IsShowRating, false},
    {"is_show_combo", SettingController::IsShowCombo, SettingController::IsShowCombo, false},
    {"is_show_note_splash", SettingController::IsShowNoteSplash, SettingController::IsShowNoteSplash, false},
    {"IsFlashLightEnable", SettingController::isFlashLightEnable, SettingController::isFlashLightEnable,
     true},
    {"is_show_fps", SettingController::IsShowFPS, SettingController::IsShowFPS, false},
    {"is_show_song_length", SettingController::IsShowSongLength, SettingController::IsShowSongLength, false},
    {"is_show_hud", SettingController::IsShowHUD, SettingController::IsShowHUD, false},
    {"isGunSFXOn", SettingController::IsGunSFXOn, SettingController::IsGunSFXOn, false},
    {"is_combine_note", SettingController::IsCombineNote, SettingController::IsCombineNote, true},
    {"tap_area_transparent", SettingController::TapAreaTransparentEnabled,
     SettingController::TapAreaTransparentEnabled, false},
};

TEST_F(SettingControllerTest, BoolSettingsDefaultOnStoreOneOrZeroAndSaveWhereMarked) {
    for (const BoolSetting& s : kBoolSettings) {
        SCOPED_TRACE(s.key);
        EXPECT_TRUE(s.get());
        s.set(false);
        EXPECT_EQ(Prefs().GetInt(s.key, -1), 0);
        EXPECT_FALSE(s.get());
        // Read straight after the first write of this key, before the writer of a later row can
        // save the store and carry this value to the file with it.
        EXPECT_EQ(OnDisk(s.key), s.saves ? 0 : -99);
        s.set(true);
        EXPECT_EQ(Prefs().GetInt(s.key, -1), 1);
        // The writer stores only 0 or 1, so other numbers are put into the store directly to test
        // the reader.
        Prefs().SetInt(s.key, 5);
        EXPECT_TRUE(s.get()) << "any value above 0 is on";
        Prefs().SetInt(s.key, -1);
        EXPECT_FALSE(s.get());
    }
}

TEST_F(SettingControllerTest, NumberSettingsHaveTheirDefaultsAndSave) {
    EXPECT_EQ(SettingController::TapAreaPositionSetting(), 1);
    EXPECT_EQ(SettingController::CurrentNoteDirection(), 0);
    EXPECT_EQ(SettingController::Quality(), 2);
    // This is the default while no screen modes have been set; with modes set, the fastest one
    // decides.
    EXPECT_EQ(SettingController::FPS(), 60);
    EXPECT_FLOAT_EQ(SettingController::PlayerSensitivity(), 2.7f);
    EXPECT_EQ(SettingController::CurrentLanguage(), 1);
    EXPECT_EQ(SettingController::CurrentLanguageCode(), "en");

    SettingController::TapAreaPositionSetting(2);
    SettingController::Quality(0);
    SettingController::FPS(30);
    EXPECT_EQ(OnDisk("tap_area_position"), 2);
    EXPECT_EQ(OnDisk("setting_quality"), 0);
    EXPECT_EQ(OnDisk("setting_fps"), 30);
    SettingController::CurrentLanguage(5);
    EXPECT_EQ(OnDisk("CurrentLanguage"), -99) << "the language waits for the store's next save";
    EXPECT_EQ(SettingController::CurrentLanguageCode(), "ja");
}

TEST_F(SettingControllerTest, HudMasterSwitchHidesEveryHudItem) {
    EXPECT_TRUE(SettingController::IsShowRatingStatus());
    SettingController::IsShowHUD(false);
    // The master switch leaves the item's own choice alone, so turning the HUD back on restores
    // what the player had picked. The status methods are the ones that combine both.
    EXPECT_TRUE(SettingController::IsShowRating());
    EXPECT_FALSE(SettingController::IsShowRatingStatus());
    EXPECT_FALSE(SettingController::IsShowComboStatus());
    EXPECT_FALSE(SettingController::IsShowFPSStatus());
    EXPECT_FALSE(SettingController::IsShowSongLengthStatus());
    SettingController::IsShowHUD(true);
    // Now the master is on and only the item is off, which hides the combo but not the rating.
    SettingController::IsShowCombo(false);
    EXPECT_TRUE(SettingController::IsShowRatingStatus());
    EXPECT_FALSE(SettingController::IsShowComboStatus());
}

TEST_F(SettingControllerTest, TapAreaHeightFollowsTheSetting) {
    // 0, 1 and 2 are the low, middle and high lines. Numbers outside that range, here 3 and -1,
    // use the low one.
    const struct {
        int setting;
        float y;
    } cases[] = {{0, -3.9f}, {1, -2.9f}, {2, -1.9f}, {3, -3.9f}, {-1, -3.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        SettingController::TapAreaPositionSetting(c.setting);
        EXPECT_FLOAT_EQ(SettingController::TapAreaPosition(), c.y);
    }
    // The height is read from the config on each call, so a value that changes later takes effect
    // without setting the position again.
    GameConfig::LINE_POSITION_Y_HIGH = -1.0f; // remote values move the line
    SettingController::TapAreaPositionSetting(2);
    EXPECT_FLOAT_EQ(SettingController::TapAreaPosition(), -1.0f);
}

TEST_F(SettingControllerTest, FirstRunLanguageComesFromTheDevice) {
    // Greek, the C and POSIX locales and an empty value have no language of their own here, so
    // they give index 1, English. The encoding after the dot may be left out, as in vi_VN.
    const struct {
        const char* locale;
        int index;
    } cases[] = {{"ja_JP.UTF-8", 5}, {"el_GR.UTF-8", 1}, {"zh_TW.UTF-8", 10}, {"vi_VN", 9},
                 {"pt_BR.UTF-8", 7}, {"C.UTF-8", 1},     {"POSIX", 1},        {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The language is chosen only while none is stored, so the choice of the previous case has
        // to go first.
        Prefs().DeleteKey("CurrentLanguage");
        setenv("LANG", c.locale, 1);
        SettingController::SettingDefaultLanguage();
        EXPECT_EQ(SettingController::CurrentLanguage(), c.index);
    }
    setenv("LANG", "ja_JP.UTF-8", 1);
    // The two variables disagree on purpose, so the result shows which one wins.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    Prefs().DeleteKey("CurrentLanguage");
    SettingController::SettingDefaultLanguage();
    EXPECT_EQ(SettingController::CurrentLanguageCode(), "fr") << "LC_ALL comes before LANG";
    SettingController::CurrentLanguage(2);
    SettingController::SettingDefaultLanguage();
    EXPECT_EQ(SettingController::CurrentLanguage(), 2) << "only the first run chooses";
}

TEST_F(SettingControllerTest, OutOfRangeStoredIndexesFallBackInsteadOfIndexingPastTheEnd) {
    // Index 10 is a valid language, as the zh_TW case shows, so 11 is the first one past the end.
    for (int index : {11, 42, -1}) {
        SCOPED_TRACE(index);
        Prefs().SetInt("CurrentLanguage", index);
        EXPECT_EQ(SettingController::CurrentLanguageCode(), "en");
        EXPECT_EQ(SettingController::CurrentLanguageName(), "English");
    }
    // Quality is limited to the nearest end, so 9 becomes 2 and -3 becomes 0, whereas a bad
    // language index goes to English from either side.
    const struct {
        int stored;
        int applied;
    } qualities[] = {{9, 2}, {-3, 0}, {1, 1}};
    for (const auto& q : qualities) {
        SCOPED_TRACE(q.stored);
        SettingController::Quality(q.stored);
        SettingController::ApplySetting();
        EXPECT_EQ(DisplaySettings::QualityLevel(), q.applied);
    }
}

TEST_F(SettingControllerTest, FrameRateOptionsComeFromTheFastestScreenMode) {
    // The fastest mode stands in the middle, so taking the first or the last one would fail.
    DisplaySettings::SetSupportedResolutions({{1280, 720, 60}, {2560, 1440, 120}, {1920, 1080, 90}});
    EXPECT_EQ(SettingController::maxFPS(), 120);
    // No frame rate is stored, so the default follows the screen.
    EXPECT_EQ(SettingController::FPS(), 120);
    DisplaySettings::SetSupportedResolutions({{1280, 720, 60}});
    EXPECT_EQ(SettingController::maxFPS(), 120) << "computed once";

    // Clears the 120 kept from above, or the empty list below would never be looked at.
    SettingController::maxRefreshRateCache = -1;
    DisplaySettings::SetSupportedResolutions({});
    // With no modes the result equals the marker for not computed, so the next call tries again
    // and finds 60.
    EXPECT_EQ(SettingController::maxFPS(), -1);
    DisplaySettings::SetSupportedResolutions({{1280, 720, 60}});
    EXPECT_EQ(SettingController::maxFPS(), 60) << "recomputed while there was nothing to compute from";
}

TEST_F(SettingControllerTest, NoteDelayIsKeptPerOutputDevice) {
    EXPECT_EQ(SettingController::GetTimeNoteDelay(""), 0.0f);
    // A wireless output starts at 400 until the player sets a delay, while the default output
    // starts at 0.
    EXPECT_EQ(SettingController::GetTimeNoteDelay("bluetooth"), 400.0f);
    SettingController::SetTimeNoteDelay(35.0f, "");
    SettingController::SetTimeNoteDelay(-120.0f, "bluetooth");
    EXPECT_EQ(Prefs().GetFloat("timeNoteDelay", 0.0f), 35.0f);
    // The device name is added to the end of the key. The default output has an empty name and so
    // uses the bare key.
    EXPECT_EQ(Prefs().GetFloat("timeNoteDelaybluetooth", 0.0f), -120.0f);
    EXPECT_EQ(SettingController::GetTimeNoteDelay("bluetooth"), -120.0f);

    EXPECT_EQ(SettingController::DetectAudioOutputDevice(), "");
    setenv(game::OutputDevice::WIRELESS_ENVIRONMENT_VARIABLE, "1", 1);
    EXPECT_EQ(SettingController::DetectAudioOutputDevice(), "bluetooth");
    // The variable still says wireless, so the empty answer comes from the switch alone.
    GameConfig::ADJUST_LATENCY_ENABLE = 0;
    EXPECT_EQ(SettingController::DetectAudioOutputDevice(), "") << "one delay for every output when off";
    GameConfig::ADJUST_LATENCY_ENABLE = 1;
    // Being set is not enough: a value of 0 does not count as wireless.
    setenv(game::OutputDevice::WIRELESS_ENVIRONMENT_VARIABLE, "0", 1);
    EXPECT_EQ(SettingController::DetectAudioOutputDevice(), "");
}

TEST_F(SettingControllerTest, ApplySettingPushesTheStoredChoicesToThePlatform) {
    // No language is stored at this point, so applying the settings also makes the first-run
    // choice, and the code below becomes ko.
    setenv("LANG", "ko_KR.UTF-8", 1);
    SettingController::isVibration(false);
    SettingController::Quality(0);
    SettingController::FPS(30);
    SettingController::ApplySetting();
    EXPECT_FALSE(engine::services::Haptics::IsEnabled());
    // The engine itself takes them: the window loop's frame budget and the texture sampling.
    EXPECT_DOUBLE_EQ(engine::Engine::Instance().FrameBudgetSeconds(), 1.0 / 30);
    EXPECT_EQ(engine::gfx::RenderQuality::Level(), 0);
    EXPECT_EQ(SettingController::CurrentLanguageCode(), "ko");
    // The writer only stores the choice; applying again is what carries it to the haptics.
    SettingController::isVibration(true);
    SettingController::ApplySetting();
    EXPECT_TRUE(engine::services::Haptics::IsEnabled());
}

} // namespace
