/*
 * Stores the player's settings as keys of the default preference store and runs the screen that
 * edits them. Static accessors read and write the keys, while the click handlers go through those
 * accessors and then push the new value to the audio, the haptics, the display or a running game.
 * Paired next and previous handlers share helpers that take a signed step. The selected audio
 * output and the refresh-rate cache are static, so they outlive a single screen. OnEnable has to
 * come before OnDisable, because the language recorded on opening decides whether closing
 * announces a change.
 */
#include "game/core/settings/SettingController.h"

#include "engine/audio/AudioService.h"
#include "engine/debug/Log.h"
#include "engine/services/Haptics.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/DisplaySettings.h"
#include "game/core/settings/OutputDevice.h"
#include "game/core/settings/RunningGameSettings.h"
#include "game/core/text/LanguageEvents.h"
#include "game/core/text/TextTranslator.h"
#include "game/core/text/TranslatedFormat.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string>

namespace game {

namespace {

using engine::store::PreferenceStore;

// Has to stay the position of English in both LANGUAGE_CODES and LANGUAGE_NAMES, since it serves
// as the default and as the fallback for either list.
constexpr int ENGLISH_INDEX = 1;

PreferenceStore& Prefs() {
    return PreferenceStore::Default();
}

// A missing key reads as 1, so a switch that was never stored is on. A stored 0 or negative number
// is off.
bool ReadBool(std::string_view key) {
    return Prefs().GetInt(key, 1) > 0;
}

// Without save the value is set in the store but no disk write is requested here.
void WriteBool(std::string_view key, bool value, bool save = false) {
    Prefs().SetInt(key, value ? 1 : 0);
    if (save) Prefs().Save();
}

void WriteInt(std::string_view key, int value, bool save) {
    Prefs().SetInt(key, value);
    if (save) Prefs().Save();
}

// An empty device gives the bare key "timeNoteDelay", while "bluetooth" gives
// "timeNoteDelaybluetooth", so the two outputs never overwrite each other's delay.
std::string TimeNoteDelayKey(std::string_view device) {
    return std::string(SettingController::TIME_NOTE_DELAY_KEY) + std::string(device);
}

// The device language's entry in LANGUAGE_CODES; English for every language the game is not in.
std::string_view LanguageCodeFor(std::string_view systemLanguage) {
    struct Mapping {
        std::string_view language;
        std::string_view code;
    };
    // The match is exact, so the caller has to pass a bare language such as "pt"; "pt-BR" would
    // fall through to "en". The views point at string literals and stay valid after the return.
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
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
    // The fallback is checked against the size too: a list with fewer than two entries gives the
    // empty string instead of an out-of-range read.
    if (ENGLISH_INDEX < static_cast<int>(list.size())) return list[ENGLISH_INDEX];
    return kNone;
}

} // namespace

// Defines the getter and setter overloads of one switch. The key is passed separately because it
// can differ from the method name, as in isFlashLightEnable and "IsFlashLightEnable"; changing a
// key would leave the player's stored choice behind and bring back the default.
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

// With nothing stored, the rate follows the screen's highest refresh rate and is not written back,
// so the key stays absent until the player picks a rate.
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

// The HUD master switch is combined at read time and never written into the single switches, so
// turning the HUD off and on again brings back the player's earlier choices.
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

// With three levels, a stored 9 gives 2 and a stored -1 gives 0. The inner max keeps the upper
// bound at 0 when there are no levels, as std::clamp needs low <= high. The result is then 0 with
// nothing behind it, so callers check for an empty list before indexing.
int SettingController::QualityLevelIndex() {
    const int last = static_cast<int>(DisplaySettings::QualityLevelNames().size()) - 1;
    return std::clamp(Quality(), 0, std::max(last, 0));
}

int SettingController::maxFPS() {
    // -1 means not computed yet and is also the starting value of the maximum. If no resolution is
    // reported it stays -1, and the next call asks again.
    if (maxRefreshRateCache == -1) {
        for (const DisplayResolution& r : DisplaySettings::SupportedResolutions())
            maxRefreshRateCache = std::max(maxRefreshRateCache, r.refreshRate);
    }
    return maxRefreshRateCache;
}

float SettingController::GetTimeNoteDelay(std::string_view device) {
    // The fallback is used only while the output has no stored delay. The first step on a wireless
    // output therefore starts from DEFAULT_LATENCY_BLUETOOTH, not from 0.
    const float fallback = device.empty() ? 0.0f : GameConfig::DEFAULT_LATENCY_BLUETOOTH;
    return Prefs().GetFloat(TimeNoteDelayKey(device), fallback);
}

void SettingController::SetTimeNoteDelay(float value, std::string_view device) {
    Prefs().SetFloat(TimeNoteDelayKey(device), value);
}

std::string SettingController::DetectAudioOutputDevice() {
    // The output is not queried at all while per-output delays are switched off.
    if (GameConfig::ADJUST_LATENCY_ENABLE >= 1 && OutputDevice::IsWireless())
        return std::string(BLUETOOTH_DEVICE);
    return {};
}

void SettingController::SettingDefaultLanguage() {
    // Tests for the key and not for its value, because CurrentLanguage() answers English both when
    // English was chosen and when nothing is stored. A language the player picked is thus never
    // replaced.
    if (Prefs().HasKey("CurrentLanguage")) return;
    const std::string_view code = LanguageCodeFor(DisplaySettings::SystemLanguage());
    const auto& codes = GameConfig::LANGUAGE_CODES;
    const auto it = std::find(codes.begin(), codes.end(), code);
    // Storing the result, even the English fallback, creates the key and so ends the first-run
    // case.
    CurrentLanguage(it == codes.end() ? ENGLISH_INDEX : static_cast<int>(it - codes.begin()));
    ENGINE_LOG_INFO("settings: language {} from the system's locale", CurrentLanguageCode());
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
    // Baseline that OnDisable compares with the language in use at closing.
    languageOnEnable = CurrentLanguage();
    // Has to be set before the two updates below, which read it for the button tint and for the
    // delay to show.
    CurrentAudioOutputDeviceSelected = DetectAudioOutputDevice();
    UpdateAudioOutputDeviceSelected();
    UpdateDelayTimeText();
}

void SettingController::OnSfxClick() {
    isSfxOn(!isSfxOn());
    // Reads the setting back after the write, so the audio manager gets the stored state.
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
    // An empty suffix stands for the internal speaker. This changes which stored delay the
    // controls show and edit; it does not reroute the sound.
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
    // Any non-empty suffix counts as wireless here.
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
    // The latency is read each time the text is refreshed, so it is as current as the last device
    // choice, delay step or language change. The parts are multiplied by 1000 to turn seconds into
    // milliseconds, and a buffer of 0 frames is shown as having no audio device.
    if (txtOutputLatency) {
        const auto latency = engine::audio::AudioService::Get().OutputLatencyReport();
        txtOutputLatency->SetText(
            latency.bufferFrames > 0
                ? TranslatedFormat("Output latency {0:.1f}ms (buffer {1:.1f} + queue {2:.1f})",
                                   latency.Total() * 1000, latency.deviceBuffer * 1000,
                                   latency.mixerQueue * 1000)
                : TranslatedFormat("Output latency: no audio device"));
    }
}

namespace {
// Steps the delay of the selected output only. The clamp covers the whole sum, so a stored value
// beyond the limit comes back into range on the first press. The result is not saved to disk at
// once.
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

namespace {
// The English text is itself the lookup key, and it is returned unchanged when no translator
// exists.
std::string Translated(const std::string& english) {
    TextTranslator* translator = TextTranslator::Instance();
    return translator ? translator->GetCurrentLanguageTextByContentDefault(english) : english;
}

// (value + step) mod count, for a step of +1 or -1 and a count above 0.
int Cycle(int value, int step, int count) {
    if (count <= 0) return 0;
    // Treats 0 and any negative stored value as one past the end, so stepping back lands on the
    // last entry: with a count of 3, value 0 and step -1 give 3 - 1 = 2.
    if (step < 0 && value <= 0) value = count;
    // The second modulo corrects the negative remainder C++ gives for a negative sum: for value
    // -5, step 1 and count 3, -4 % 3 is -1, and -1 + 3 gives 2.
    return ((value + step) % count + count) % count;
}

// Skips a label that is not set, so the handlers also work with a scene that leaves some of them
// out.
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The game this screen was opened over, when one is running.
RunningGameSettings* RunningGame() {
    return RunningGameSettings::Current();
}
} // namespace

void SettingController::Start() {
    const int highest = maxFPS();
    // Rebuilt from scratch so that a repeated Start does not add the highest rate twice. A 120 Hz
    // screen gives 30, 60, 120; a 60 Hz screen keeps 30, 60.
    fpsOptions = {30, 60};
    if (highest > 60) fpsOptions.push_back(highest);
    const auto found = std::find(fpsOptions.begin(), fpsOptions.end(), FPS());
    // A stored rate outside the options keeps index -1 and is still shown and used as it is;
    // StepFps handles that index.
    fpsOptionIndex = found == fpsOptions.end() ? -1 : static_cast<int>(found - fpsOptions.begin());
    SetText(txtTilesHopPlayerSensitivity, fmt::format("{}", PlayerSensitivity()));
    SetText(txtFPSSetting, fmt::format("{}", FPS()));
    const auto& levels = DisplaySettings::QualityLevelNames();
    if (!levels.empty()) SetText(txtQualitySetting, Translated(levels[QualityLevelIndex()]));
    DisplaySettings::SetQualityLevel(QualityLevelIndex());
    RefreshTapAreaPosition();
    SetText(txtLanguageSetting, CurrentLanguageName());
}

void SettingController::OnDisable() {
    if (RunningGameSettings* gc = RunningGame()) {
        // The game has to reload before the log line asks it for the delay, or the old value would
        // be logged.
        gc->LoadNoteTimeDelayConfig();
        ENGINE_LOG_INFO("settings: the running game takes the note delay {} ms", gc->NoteTimeDelay());
    }
    // Changes made with the language buttons were already announced by OnUpdateLanguageText, which
    // moves the baseline along. This catches a language that was set in another way while the
    // screen was open.
    if (CurrentLanguage() != languageOnEnable) onLanguageChanged.Emit();
}

void SettingController::RefreshTapAreaPosition() {
    const int position = TapAreaPositionSetting();
    // A stored position outside 0..2 shows the first label, LOW, which matches the default case of
    // TapAreaPosition.
    SetText(
        txtTapAreaPositionSetting,
        Translated(
            tapAreaPositionNames[position >= 0 && position < 3 ? static_cast<std::size_t>(position) : 0]));
    float y = TapAreaPosition();
    RunningGameSettings* gc = RunningGame();
    // With rising notes the game's line is left alone, and only the label and the remembered
    // height are updated.
    if (gc && !gc->IsHasNoteDownToUp()) {
        // The game takes the new setting first, so that the move and the height calculated below
        // are both based on it.
        gc->LoadTapAreaPositionConfig();
        gc->UpdateTapAreaPosition(0.5f);
        y = gc->CalculateTapAreaPositionY();
        // The notes already on their way keep their distance to the line that moved.
        if (lastTapAreaPositionY != 0) gc->UpdateBoxPosition(y - lastTapAreaPositionY);
        ENGINE_LOG_INFO("settings: the running game's receptor line moves to {} (notes shifted {})", y,
                        lastTapAreaPositionY != 0 ? y - lastTapAreaPositionY : 0.0f);
    }
    // Remembered even without a running game, as the base for the next shift. If the line goes
    // from 2 to 5, the next refresh passes 3 to the notes; the first refresh has no base and
    // shifts nothing.
    lastTapAreaPositionY = y;
}

void SettingController::OnTapAreaTransparentClick() {
    // Stored before the game is told, because SetTapAreaTransparent takes no value and applies the
    // setting.
    TapAreaTransparentEnabled(!TapAreaTransparentEnabled());
    if (RunningGameSettings* gc = RunningGame()) gc->SetTapAreaTransparent();
}

void SettingController::OnClearData() {
    // The getters return their defaults from here on. As the language key is gone too, the next
    // SettingDefaultLanguage picks a language from the device again.
    Prefs().DeleteAll();
    ENGINE_LOG_INFO("settings: every stored value deleted");
}

namespace {
void StepQuality(SettingController& screen, int step) {
    const auto& levels = DisplaySettings::QualityLevelNames();
    const int count = static_cast<int>(levels.size());
    // Without levels there is nothing to step through, and the levels[level] reads below would be
    // out of range.
    if (count == 0) return;
    // Steps from the clamped index and not from the raw stored one, so a value that is too high
    // continues from the last real level.
    SettingController::Quality(Cycle(SettingController::QualityLevelIndex(), step, count));
    const int level = SettingController::QualityLevelIndex();
    DisplaySettings::SetQualityLevel(level);
    SetText(screen.txtQualitySetting, Translated(levels[level]));
    ENGINE_LOG_INFO("settings: quality {}", levels[level]);
}

void StepFps(SettingController& screen, int step) {
    const int count = static_cast<int>(screen.fpsOptions.size());
    if (count == 0) return;
    // From -1, a rate not among the options, a step up gives 0, the first option, and a step down
    // gives -2, which wraps to the last one.
    int index = screen.fpsOptionIndex + step;
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    screen.fpsOptionIndex = index;
    // The rate has to be stored before SetFPS, which reads it back through FPS().
    SettingController::FPS(screen.fpsOptions[static_cast<std::size_t>(index)]);
    SetText(screen.txtFPSSetting, fmt::format("{}", SettingController::FPS()));
    SettingController::SetFPS();
    ENGINE_LOG_INFO("settings: frame rate {}", SettingController::FPS());
}

void StepTapArea(SettingController& screen, int step) {
    // The result is always 0, 1 or 2, so it can index the three default labels even if the stored
    // value was out of range.
    const int value = Cycle(SettingController::TapAreaPositionSetting(), step, 3);
    // Written first because RefreshTapAreaPosition takes the position from the store, not from an
    // argument.
    SettingController::TapAreaPositionSetting(value);
    screen.RefreshTapAreaPosition();
    ENGINE_LOG_INFO("settings: tap area {} (line y {})",
                    screen.tapAreaPositionNames[static_cast<std::size_t>(value)],
                    SettingController::TapAreaPosition());
}

void StepSensitivity(SettingController& screen, float step) {
    float v = SettingController::PlayerSensitivity() + step;
    // Checks only the bound the step moves towards: 10 + 0.1 comes back to 10, and 0.5 - 0.1 comes
    // back to 0.5.
    v = step > 0 ? std::min(v, 10.0f) : std::max(v, 0.5f);
    // One decimal, halves to even, so repeated steps never drift off the 0.1 grid.
    v = static_cast<float>(std::nearbyint(static_cast<double>(v) * 10.0) / 10.0);
    SettingController::PlayerSensitivity(v);
    SetText(screen.txtTilesHopPlayerSensitivity, fmt::format("{}", v));
}

void StepLanguage(SettingController& screen, int step) {
    const int count = static_cast<int>(GameConfig::LANGUAGE_CODES.size());
    // Moves through the order of LANGUAGE_CODES and wraps at both ends. The new index has to be
    // stored before OnUpdateLanguageText, which reads it for the name and for the change check.
    SettingController::CurrentLanguage(Cycle(SettingController::CurrentLanguage(), step, count));
    screen.OnUpdateLanguageText();
}
} // namespace

// This handler and those below it only choose the direction; the Step helpers do the storing,
// applying and display.
void SettingController::OnAddQuality() {
    StepQuality(*this, 1);
}
void SettingController::OnMinusQuality() {
    StepQuality(*this, -1);
}
void SettingController::OnIncreaseFPS() {
    StepFps(*this, 1);
}
void SettingController::OnDecreaseFPS() {
    StepFps(*this, -1);
}
void SettingController::OnAddTapAreaPosition() {
    StepTapArea(*this, 1);
}
void SettingController::OnMinusTapAreaPosition() {
    StepTapArea(*this, -1);
}
void SettingController::OnAddTilesHopePlayerSensitivity() {
    StepSensitivity(*this, 0.1f);
}
void SettingController::OnMinusTilesHopPlayerSensitivity() {
    StepSensitivity(*this, -0.1f);
}
void SettingController::OnNextLanguageIndex() {
    StepLanguage(*this, 1);
}
void SettingController::OnPreviousLanguageIndex() {
    StepLanguage(*this, -1);
}

void SettingController::OnUpdateLanguageText() {
    SetText(txtLanguageSetting, CurrentLanguageName());
    ENGINE_LOG_INFO("settings: language {}", CurrentLanguageCode());
    // The screen's own texts follow at once; languageOnEnable keeps the close from telling twice.
    onLanguageChanged.Emit();
    languageOnEnable = CurrentLanguage();
    // These labels hold text that was translated when it was last set, so they are built again
    // here for the new language.
    const auto& levels = DisplaySettings::QualityLevelNames();
    if (!levels.empty()) SetText(txtQualitySetting, Translated(levels[QualityLevelIndex()]));
    const int position = TapAreaPositionSetting();
    SetText(
        txtTapAreaPositionSetting,
        Translated(
            tapAreaPositionNames[position >= 0 && position < 3 ? static_cast<std::size_t>(position) : 0]));
    UpdateDelayTimeText();
}

void SettingController::OnNoteDirectionClick() {
    // Any stored value other than 1 turns into 1, so an unexpected number is back in the 0/1 pair
    // after one click.
    CurrentNoteDirection(CurrentNoteDirection() == 1 ? 0 : 1);
}

} // namespace game
