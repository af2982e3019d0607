#include "game/core/settings/SettingController.h"

#include "engine/audio/AudioService.h"
#include "engine/debug/Log.h"
#include "engine/services/Haptics.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/DisplaySettings.h"
#include "game/core/settings/OutputDevice.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string>

namespace game {

namespace {

using engine::store::PreferenceStore;

constexpr int ENGLISH_INDEX = 1;

PreferenceStore& Prefs() {
    return PreferenceStore::Default();
}

bool ReadBool(std::string_view key) {
    return Prefs().GetInt(key, 1) > 0;
}

void WriteBool(std::string_view key, bool value, bool save = false) {
    Prefs().SetInt(key, value ? 1 : 0);
    if (save) Prefs().Save();
}

void WriteInt(std::string_view key, int value, bool save) {
    Prefs().SetInt(key, value);
    if (save) Prefs().Save();
}

std::string TimeNoteDelayKey(std::string_view device) {
    return std::string(SettingController::TIME_NOTE_DELAY_KEY) + std::string(device);
}

// The device language's entry in LANGUAGE_CODES; English for every language the game is not in.
std::string_view LanguageCodeFor(std::string_view systemLanguage) {
    struct Mapping {
        std::string_view language;
        std::string_view code;
    };
    static constexpr std::array<Mapping, 10> kMappings = {{{"zh", "zh-CN"},
                                                           {"fr", "fr"},
                                                           {"de", "de"},
                                                           {"it", "it"},
                                                           {"ja", "ja"},
                                                           {"ko", "ko"},
                                                           {"pt", "pt"},
                                                           {"ru", "ru"},
                                                           {"es", "es"},
                                                           {"vi", "vi"}}};
    for (const Mapping& m : kMappings)
        if (m.language == systemLanguage) return m.code;
    return "en";
}

// The entry at the stored language index, or English's when the index is out of range (a store
// edited by hand, or written by a build with more languages).
const std::string& LanguageEntry(const std::vector<std::string>& list, int index) {
    static const std::string kNone;
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
    if (ENGLISH_INDEX < static_cast<int>(list.size())) return list[ENGLISH_INDEX];
    return kNone;
}

} // namespace

#define BOOL_SETTING(NAME, KEY, SAVES)                                                                       \
    bool SettingController::NAME() {                                                                         \
        return ReadBool(KEY);                                                                                \
    }                                                                                                        \
    void SettingController::NAME(bool value) {                                                               \
        WriteBool(KEY, value, SAVES);                                                                        \
    }

BOOL_SETTING(isSfxOn, "isSfxOn", false)
BOOL_SETTING(isBgMusicOn, "isBgMusicOn", false)
BOOL_SETTING(isVibration, "isVibration", false)
BOOL_SETTING(isDisplayOpNote, "isDisplayOpNote", false)
BOOL_SETTING(IsShowRating, "is_show_rating", false)
BOOL_SETTING(IsShowCombo, "is_show_combo", false)
BOOL_SETTING(IsShowNoteSplash, "is_show_note_splash", false)
BOOL_SETTING(isFlashLightEnable, "IsFlashLightEnable", true)
BOOL_SETTING(IsShowFPS, "is_show_fps", false)
BOOL_SETTING(IsShowSongLength, "is_show_song_length", false)
BOOL_SETTING(IsShowHUD, "is_show_hud", false)
BOOL_SETTING(IsGunSFXOn, "isGunSFXOn", false)
BOOL_SETTING(IsCombineNote, "is_combine_note", true)
BOOL_SETTING(TapAreaTransparentEnabled, "tap_area_transparent", false)

#undef BOOL_SETTING

int SettingController::TapAreaPositionSetting() {
    return Prefs().GetInt("tap_area_position", GameConfig::DEFAULT_TAP_AREA_POSITION);
}
void SettingController::TapAreaPositionSetting(int value) {
    WriteInt("tap_area_position", value, true);
}

int SettingController::CurrentNoteDirection() {
    return Prefs().GetInt("currentNoteDirection", GameConfig::DEFAULT_NOTE_DIRECTION);
}
void SettingController::CurrentNoteDirection(int value) {
    WriteInt("currentNoteDirection", value, true);
}

int SettingController::Quality() {
    return Prefs().GetInt("setting_quality", GameConfig::DEFAULT_QUALITY_LEVEL);
}
void SettingController::Quality(int value) {
    WriteInt("setting_quality", value, true);
}

int SettingController::FPS() {
    return Prefs().GetInt("setting_fps", maxFPS());
}
void SettingController::FPS(int value) {
    WriteInt("setting_fps", value, true);
}

float SettingController::PlayerSensitivity() {
    return Prefs().GetFloat("player_sensitivity", DEFAULT_PLAYER_SENSITIVITY);
}
void SettingController::PlayerSensitivity(float value) {
    Prefs().SetFloat("player_sensitivity", value);
    Prefs().Save();
}

int SettingController::CurrentLanguage() {
    return Prefs().GetInt("CurrentLanguage", ENGLISH_INDEX);
}
void SettingController::CurrentLanguage(int value) {
    WriteInt("CurrentLanguage", value, false);
}

bool SettingController::IsShowRatingStatus() {
    return IsShowRating() && IsShowHUD();
}
bool SettingController::IsShowComboStatus() {
    return IsShowCombo() && IsShowHUD();
}
bool SettingController::IsShowFPSStatus() {
    return IsShowFPS() && IsShowHUD();
}
bool SettingController::IsShowSongLengthStatus() {
    return IsShowSongLength() && IsShowHUD();
}

float SettingController::TapAreaPosition() {
    switch (TapAreaPositionSetting()) {
    case 1:
        return GameConfig::LINE_POSITION_Y;
    case 2:
        return GameConfig::LINE_POSITION_Y_HIGH;
    default:
        return GameConfig::LINE_POSITION_Y_LOW;
    }
}

std::string SettingController::CurrentLanguageCode() {
    return LanguageEntry(GameConfig::LANGUAGE_CODES, CurrentLanguage());
}

std::string SettingController::CurrentLanguageName() {
    return LanguageEntry(GameConfig::LANGUAGE_NAMES, CurrentLanguage());
}

int SettingController::QualityLevelIndex() {
    const int last = static_cast<int>(DisplaySettings::QualityLevelNames().size()) - 1;
    return std::clamp(Quality(), 0, std::max(last, 0));
}

int SettingController::maxFPS() {
    if (maxRefreshRateCache == -1) {
        for (const DisplayResolution& r : DisplaySettings::SupportedResolutions())
            maxRefreshRateCache = std::max(maxRefreshRateCache, r.refreshRate);
    }
    return maxRefreshRateCache;
}

float SettingController::GetTimeNoteDelay(std::string_view device) {
    const float fallback = device.empty() ? 0.0f : GameConfig::DEFAULT_LATENCY_BLUETOOTH;
    return Prefs().GetFloat(TimeNoteDelayKey(device), fallback);
}

void SettingController::SetTimeNoteDelay(float value, std::string_view device) {
    Prefs().SetFloat(TimeNoteDelayKey(device), value);
}

std::string SettingController::DetectAudioOutputDevice() {
    if (GameConfig::ADJUST_LATENCY_ENABLE >= 1 && OutputDevice::IsWireless())
        return std::string(BLUETOOTH_DEVICE);
    return {};
}

void SettingController::SettingDefaultLanguage() {
    if (Prefs().HasKey("CurrentLanguage")) return;
    const std::string_view code = LanguageCodeFor(DisplaySettings::SystemLanguage());
    const auto& codes = GameConfig::LANGUAGE_CODES;
    const auto it = std::find(codes.begin(), codes.end(), code);
    CurrentLanguage(it == codes.end() ? ENGLISH_INDEX : static_cast<int>(it - codes.begin()));
}

void SettingController::ApplySetting() {
    SettingDefaultLanguage();
    engine::services::Haptics::SetEnabled(isVibration());
    DisplaySettings::SetQualityLevel(QualityLevelIndex());
    SetFPS();
}

void SettingController::SetFPS() {
    DisplaySettings::SetTargetFrameRate(FPS());
}

// --- The screen ---

void SettingController::OnEnable() {
    CurrentAudioOutputDeviceSelected = DetectAudioOutputDevice();
    UpdateAudioOutputDeviceSelected();
    UpdateDelayTimeText();
}

void SettingController::OnSfxClick() {
    isSfxOn(!isSfxOn());
    AudioManager2::Instance()->EffectOn(isSfxOn());
}

void SettingController::OnBgMusicClick() {
    isBgMusicOn(!isBgMusicOn());
    AudioManager2::Instance()->MusicOn(isBgMusicOn());
}

void SettingController::OnVibrationClick() {
    isVibration(!isVibration());
    engine::services::Haptics::SetEnabled(isVibration());
}

void SettingController::OnSelectInternalDeviceSpeakerSetting() {
    CurrentAudioOutputDeviceSelected.clear();
    UpdateAudioOutputDeviceSelected();
    UpdateDelayTimeText();
}

void SettingController::OnSelectBluetoothDeviceSpeakerSetting() {
    CurrentAudioOutputDeviceSelected = std::string(BLUETOOTH_DEVICE);
    UpdateAudioOutputDeviceSelected();
    UpdateDelayTimeText();
}

void SettingController::UpdateAudioOutputDeviceSelected() {
    const bool wireless = !CurrentAudioOutputDeviceSelected.empty();
    const engine::Color green{0, 1, 0, 1};
    if (buttonInternalSpeaker) buttonInternalSpeaker->color = wireless ? engine::Color::White() : green;
    if (buttonHeadphones) buttonHeadphones->color = wireless ? green : engine::Color::White();
}

void SettingController::UpdateDelayTimeText() {
    const std::string delay = fmt::format("{}ms", GetTimeNoteDelay(CurrentAudioOutputDeviceSelected));
    if (txtDelayTime) {
        txtDelayTime->SetText(delay);
        ENGINE_LOG_INFO("settings: note delay {} shown for output '{}'", delay,
                        CurrentAudioOutputDeviceSelected);
    }
    if (txtOutputLatency) {
        const auto latency = engine::audio::AudioService::Get().OutputLatencyReport();
        txtOutputLatency->SetText(latency.bufferFrames > 0
                                      ? fmt::format("Output latency {:.1f}ms (buffer {:.1f} + queue {:.1f})",
                                                    latency.Total() * 1000, latency.deviceBuffer * 1000,
                                                    latency.mixerQueue * 1000)
                                      : std::string("Output latency: no audio device"));
    }
}

namespace {
void StepDelay(int direction) {
    const auto limit = static_cast<float>(GameConfig::MAX_LATENCY_TIME);
    const std::string& device = SettingController::CurrentAudioOutputDeviceSelected;
    const float value = SettingController::GetTimeNoteDelay(device) +
                        static_cast<float>(direction * GameConfig::LATENCY_STEP_MS);
    SettingController::SetTimeNoteDelay(std::clamp(value, -limit, limit), device);
}
} // namespace

void SettingController::OnAddDelayTime() {
    StepDelay(1);
    UpdateDelayTimeText();
}

void SettingController::OnMinusDelayTime() {
    StepDelay(-1);
    UpdateDelayTimeText();
}

} // namespace game
