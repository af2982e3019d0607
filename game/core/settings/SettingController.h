#pragma once
// The player's settings. Every setting is one preference key with a compiled-in default, read and
// written through the static accessors below, so gameplay, HUD and mode code read settings without
// the settings screen being loaded. Getters carry the setting's name; the setter is the same name
// taking the new value. "bool" settings are stored as 1 or 0 and read as on when above 0. Setters
// marked "saves" also write the preference store to disk at once; the others leave that to the
// store's next save.
//
// Index of sections:
//   - Switches (sound, haptics, HUD items, play options)
//   - Tap area, note direction, quality, frame rate, sensitivity, language
//   - Derived values
//   - Note delay per audio output
//   - Start-up (first-run language, applying the settings to the platform)

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Settings access point, and the settings screen's controller.
class SettingController : public engine::Component {
public:
    // --- The screen (its controls are set up by the scene) ---
    /// The two output-device buttons; the selected one is tinted green.
    engine::Ref<engine::ui::Image> buttonInternalSpeaker, buttonHeadphones;
    /// The note delay of the selected output.
    engine::Ref<engine::ui::Text> txtDelayTime;
    /// The engine's own output latency, shown next to the note delay.
    engine::Ref<engine::ui::Text> txtOutputLatency;

    /// Selects the output the game detects (Algorithms of the output at enable) and shows it.
    void OnEnable() override;
    /// Inverts isSfxOn and applies it to the effect volume.
    void OnSfxClick();
    /// Inverts isBgMusicOn and applies it to the music volume.
    void OnBgMusicClick();
    /// Inverts isVibration and pushes it to the haptics.
    void OnVibrationClick();
    /// Selects the internal speaker for the note-delay controls.
    void OnSelectInternalDeviceSpeakerSetting();
    /// Selects the wireless output for the note-delay controls.
    void OnSelectBluetoothDeviceSpeakerSetting();
    /// Tints the selected device's button green and the other white.
    void UpdateAudioOutputDeviceSelected();
    /// Shows the selected output's note delay as "<value>ms", and the engine's output latency.
    void UpdateDelayTimeText();
    /// The note delay plus LATENCY_STEP_MS, clamped to ±MAX_LATENCY_TIME.
    void OnAddDelayTime();
    /// The note delay minus LATENCY_STEP_MS, clamped to ±MAX_LATENCY_TIME.
    void OnMinusDelayTime();
    /// The selectors' current values.
    engine::Ref<engine::ui::Text> txtQualitySetting, txtFPSSetting, txtTapAreaPositionSetting,
        txtLanguageSetting, txtTilesHopPlayerSensitivity;
    /// English labels of the three tap-area positions.
    std::vector<std::string> tapAreaPositionNames{"LOW", "MEDIUM", "HIGH"};
    /// The frame rates offered; the screen's highest refresh rate joins them when above 60.
    std::vector<int> fpsOptions{30, 60};
    /// Index of FPS among fpsOptions; -1 when the stored rate is not one of them.
    int fpsOptionIndex = -1;
    /// The language when the screen opened.
    int languageOnEnable = 0;

    /// Builds the frame-rate options and shows every selector.
    void Start() override;
    /// A running game re-reads the note delay; the open screens hear of a language changed while
    /// this screen was up.
    void OnDisable() override;
    /// Next / previous engine quality level, applied at once.
    void OnAddQuality();
    void OnMinusQuality();
    /// Next / previous frame rate of fpsOptions, applied at once.
    void OnIncreaseFPS();
    void OnDecreaseFPS();
    /// Next / previous tap-area height; a running game moves its receptor line there.
    void OnAddTapAreaPosition();
    void OnMinusTapAreaPosition();
    /// Shows the tap-area height and, when a game is running (without rising notes), moves its
    /// receptor line there and shifts the notes in play by the change since the last refresh.
    void RefreshTapAreaPosition();
    /// The line height of the last refresh; 0 before the first.
    float lastTapAreaPositionY = 0;
    /// Inverts TapAreaTransparentEnabled; a running game's receptors follow at once.
    void OnTapAreaTransparentClick();
    /// Deletes every key of the preference store.
    static void OnClearData();
    /// Steering sensitivity plus / minus 0.1, kept within 0.5..10 at one decimal.
    void OnAddTilesHopePlayerSensitivity();
    void OnMinusTilesHopPlayerSensitivity();
    /// Next / previous language, translated at once.
    void OnNextLanguageIndex();
    void OnPreviousLanguageIndex();
    /// Shows the language's name and re-translates the open screens.
    void OnUpdateLanguageText();
    /// Alternates the note direction between 0 and 1.
    void OnNoteDirectionClick();
    /// Inverts a switch that has no side effect (the HUD items, play options).
    static void Toggle(bool (*get)(), void (*set)(bool)) { set(!get()); }

    /// Steering sensitivity of the tile-hopping mode before the player changes it.
    static constexpr float DEFAULT_PLAYER_SENSITIVITY = 2.7f;
    /// Output-device suffix of a wireless output in the note-delay key.
    static constexpr std::string_view BLUETOOTH_DEVICE = "bluetooth";
    /// Prefix of the note-delay keys; the output-device suffix follows it.
    static constexpr std::string_view TIME_NOTE_DELAY_KEY = "timeNoteDelay";

    // --- Switches ---
    /// Sound effects on ("isSfxOn", default on).
    static bool isSfxOn();
    /// Stores the setting.
    static void isSfxOn(bool value);
    /// Background music on ("isBgMusicOn", default on).
    static bool isBgMusicOn();
    /// Stores the setting.
    static void isBgMusicOn(bool value);
    /// Haptic feedback on ("isVibration", default on).
    static bool isVibration();
    /// Stores the setting.
    static void isVibration(bool value);
    /// Show the opponent's notes ("isDisplayOpNote", default on).
    static bool isDisplayOpNote();
    /// Stores the setting.
    static void isDisplayOpNote(bool value);
    /// Show the judgement text ("is_show_rating", default on).
    static bool IsShowRating();
    /// Stores the setting.
    static void IsShowRating(bool value);
    /// Show the combo counter ("is_show_combo", default on).
    static bool IsShowCombo();
    /// Stores the setting.
    static void IsShowCombo(bool value);
    /// Show the splash of a hit note ("is_show_note_splash", default on).
    static bool IsShowNoteSplash();
    /// Stores the setting.
    static void IsShowNoteSplash(bool value);
    /// Allow flash-light stage effects ("IsFlashLightEnable", default on; saves).
    static bool isFlashLightEnable();
    /// Stores the setting.
    static void isFlashLightEnable(bool value);
    /// Show the frame counter ("is_show_fps", default on).
    static bool IsShowFPS();
    /// Stores the setting.
    static void IsShowFPS(bool value);
    /// Show the song time bar ("is_show_song_length", default on).
    static bool IsShowSongLength();
    /// Stores the setting.
    static void IsShowSongLength(bool value);
    /// Master switch of the rating, combo, frame counter and song-length items ("is_show_hud", default on).
    static bool IsShowHUD();
    /// Stores the setting.
    static void IsShowHUD(bool value);
    /// Gun sound in the shooting mode ("isGunSFXOn", default on).
    static bool IsGunSFXOn();
    /// Stores the setting.
    static void IsGunSFXOn(bool value);
    /// Combine notes when a chart is prepared ("is_combine_note", default on; saves).
    static bool IsCombineNote();
    /// Stores the setting.
    static void IsCombineNote(bool value);
    /// Transparent lane receptors ("tap_area_transparent", default on).
    static bool TapAreaTransparentEnabled();
    /// Stores the setting.
    static void TapAreaTransparentEnabled(bool value);

    // --- Tap area, note direction, quality, frame rate, sensitivity, language ---
    /// Receptor line height, 0 LOW, 1 MEDIUM, 2 HIGH ("tap_area_position", default
    /// DEFAULT_TAP_AREA_POSITION; saves).
    static int TapAreaPositionSetting();
    /// Stores the setting.
    static void TapAreaPositionSetting(int value);
    /// Note direction ("currentNoteDirection", default DEFAULT_NOTE_DIRECTION; saves).
    static int CurrentNoteDirection();
    /// Stores the setting.
    static void CurrentNoteDirection(int value);
    /// Index of the quality level as stored ("setting_quality", default DEFAULT_QUALITY_LEVEL; saves).
    static int Quality();
    /// Stores the setting.
    static void Quality(int value);
    /// Target frame rate ("setting_fps", default maxFPS; saves).
    static int FPS();
    /// Stores the setting.
    static void FPS(int value);
    /// Steering sensitivity of the tile-hopping mode, 0.5 to 10 ("player_sensitivity", default
    /// DEFAULT_PLAYER_SENSITIVITY; saves).
    static float PlayerSensitivity();
    /// Stores the setting.
    static void PlayerSensitivity(float value);
    /// Index into LANGUAGE_CODES as stored ("CurrentLanguage", default 1, English).
    static int CurrentLanguage();
    /// Stores the setting.
    static void CurrentLanguage(int value);

    // --- Derived values ---
    /// IsShowRating and IsShowHUD.
    static bool IsShowRatingStatus();
    /// IsShowCombo and IsShowHUD.
    static bool IsShowComboStatus();
    /// IsShowFPS and IsShowHUD.
    static bool IsShowFPSStatus();
    /// IsShowSongLength and IsShowHUD.
    static bool IsShowSongLengthStatus();
    /// Receptor line y of the tap-area setting: LINE_POSITION_Y for 1, LINE_POSITION_Y_HIGH for 2,
    /// LINE_POSITION_Y_LOW for any other value.
    static float TapAreaPosition();
    /// The code of the current language; "en" when the stored index names no language.
    static std::string CurrentLanguageCode();
    /// The display name of the current language; English's when the stored index names no language.
    static std::string CurrentLanguageName();
    /// The quality level to use: the stored index, or the nearest level that exists.
    static int QualityLevelIndex();
    /// The highest refresh rate among the screen's supported resolutions (-1 with none), computed
    /// once and kept.
    static int maxFPS();

    /// Output-device suffix that the note-delay controls read and write: empty for the internal
    /// speaker, BLUETOOTH_DEVICE for a wireless output.
    static inline std::string CurrentAudioOutputDeviceSelected;
    /// maxFPS once computed; -1 before.
    static inline int maxRefreshRateCache = -1;

    // --- Note delay per audio output ---
    /// The note delay in milliseconds stored for an output ("timeNoteDelay" + device); 0 for the
    /// internal speaker (empty device) and DEFAULT_LATENCY_BLUETOOTH for any other when nothing is stored.
    static float GetTimeNoteDelay(std::string_view device);
    /// Stores the note delay of an output.
    static void SetTimeNoteDelay(float value, std::string_view device);
    /// The suffix of the output in use: BLUETOOTH_DEVICE when per-output delays are on
    /// (ADJUST_LATENCY_ENABLE >= 1) and the output is wireless, else empty.
    static std::string DetectAudioOutputDevice();

    // --- Start-up ---
    /// First run only (no "CurrentLanguage" stored yet): picks the language from the device's.
    static void SettingDefaultLanguage();
    /// Runs SettingDefaultLanguage, pushes isVibration to the haptics, applies the quality level and
    /// the frame rate.
    static void ApplySetting();
    /// Applies FPS as the target frame rate.
    static void SetFPS();
};

} // namespace game
