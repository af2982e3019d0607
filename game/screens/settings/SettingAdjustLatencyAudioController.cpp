/*
 * Runs a tap-to-beat test in which a note falls once per cycle and a click is scheduled around its
 * arrival. Taps go to calibration_, whose verdict may update offsetMs, the working value on
 * screen; it is stored only by OnClickButtonDone. OnEnable pauses the music, covers a paused game
 * and starts the test, and OnDisable undoes this. The note and the taps follow the run clock while
 * the click follows the DSP clock, so both start times are taken together.
 */
#include "game/screens/settings/SettingAdjustLatencyAudioController.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioService.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/TextTranslator.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace game {
namespace {
// A measurement that was not kept, said in the player's language.
std::string NotSavedLine(const std::string& message) {
    std::string line =
        TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("{0} - nothing saved");
    // Replaces the three characters of the placeholder by hand, so stray braces in a translation
    // cannot throw. A translation without "{0}" would lose the message, so the English wording is
    // used instead.
    const std::size_t at = line.find("{0}");
    return at == std::string::npos ? message + " - nothing saved" : line.replace(at, 3, message);
}

using engine::input::Input;
using engine::input::KeyCode;

// The keys a player taps the beat with: Space and the four lane keys of both hands.
constexpr KeyCode TAP_KEYS[] = {KeyCode::Space,     KeyCode::D,       KeyCode::F,
                                KeyCode::J,         KeyCode::K,       KeyCode::LeftArrow,
                                KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::RightArrow};

// A 30 ms 1 kHz click with a fast decay: short enough that its onset is the beat.
engine::audio::AudioClipPtr MakeClick() {
    const int rate = engine::audio::OUTPUT_RATE;
    // Multiplies before dividing to keep the integer result exact: a rate of 48000 gives 1440
    // frames, or 2880 interleaved samples.
    const int frames = rate * 30 / 1000;
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The sine starts at 0 and the decay leaves about 3% of the level after 30 ms, so the
        // click neither starts nor ends with a jump.
        const auto v =
            static_cast<float>(0.6 * std::sin(2 * 3.14159265358979 * 1000 * t) * std::exp(-t * 120));
        samples[static_cast<std::size_t>(i) * 2] = v;
        samples[static_cast<std::size_t>(i) * 2 + 1] = v;
    }
    return engine::audio::AudioClip::FromSamples("calibration-beat", std::move(samples), 2, rate);
}

float ClampDelay(float ms) {
    const auto limit = static_cast<float>(GameConfig::MAX_LATENCY_TIME);
    return std::clamp(ms, -limit, limit);
}

std::string Ms(float ms) {
    return fmt::format("{}ms", ms);
}
} // namespace

void SettingAdjustLatencyAudioController::OnEnable() {
    ResetTest();
    wasMusicPlaying = false;
    if (AudioManager2* audio = AudioManager2::Instance()) {
        // Asked before the pause, so that closing the screen resumes only music that was playing
        // when it opened.
        wasMusicPlaying = audio->IsPlayingBGM();
        audio->PauseBGM();
    }
    cover_.Begin();
    OnClickButtonStart();
}

void SettingAdjustLatencyAudioController::OnDisable() {
    // Stops Update from scheduling further clicks and makes late taps ignored.
    testState = 0;
    if (audioSource_) audioSource_->Stop();
    if (wasMusicPlaying)
        if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGM();
    cover_.End();
}

void SettingAdjustLatencyAudioController::ResetTest() {
    testState = 0;
    soundLeadTime = GameConfig::MUSIC_TIME_OFFSET + GameConfig::DEFAULT_TIME_OFFSET;
    // A height of at least 1 keeps the travel time above zero.
    defaultNoteHeight = std::max(defaultNoteHeight, 1.0f);
    if (noteTransform) noteTransform->SetAnchoredPosition({0, defaultNoteHeight});
    // The note reaches height 0 after this many seconds; a height of 600 at a speed of 400 would
    // take 1.5 s.
    noteTravelTime = defaultNoteHeight / TapCalibration::NOTE_SPEED;
    // Parks the tap marker far above until the first tap places it.
    if (lineTouchTransform) lineTouchTransform->SetAnchoredPosition({0, 9999});
    // Starts from the delay saved for the selected output device.
    offsetMs =
        ClampDelay(SettingController::GetTimeNoteDelay(SettingController::CurrentAudioOutputDeviceSelected));
    ShowOffset();
    if (offsetTimeTouchText) offsetTimeTouchText->SetText("");
}

void SettingAdjustLatencyAudioController::OnClickButtonStart() {
    testState = 1;
    auto& audio = engine::audio::AudioService::Get();
    // The clip and the source are made on the first start and reused by later ones.
    if (!clip) clip = MakeClick();
    if (!audioSource_) {
        audioSource_ = audio.CreateSource();
        audioSource_->SetClip(clip);
    }
    // Cycles count from this moment on both clocks, so a beat scheduled on the DSP clock and a
    // tap timed on the run clock refer to the same note arrival.
    startClock_ = engine::Time::realtimeSinceStartup();
    startDsp_ = audio.DspTimeNow();
    // No real cycle has this number, so the first Update sees cycle 0 as new and schedules its
    // click.
    cycle_ = -1;
    isBeatPlayed = false;
    cycleTime = 0;
    calibration_.Begin(startClock_, noteTravelTime);
    if (txtMeasurement) txtMeasurement->SetText(calibration_.Measure().message);
    const auto latency = audio.OutputLatencyReport();
    ENGINE_LOG_INFO(
        "calibration: tap-to-beat started (output latency {:.1f} ms: buffer {:.1f} + queue {:.1f})",
        latency.Total() * 1000, latency.deviceBuffer * 1000, latency.mixerQueue * 1000);
}

// The click is set soundLeadTime before the note's arrival. With a travel time of 1.5 s, a lead of
// 0.2 s and cycles of 2 s, cycle 2 sounds at startDsp_ + 4 + 1.3. Counting from the start and not
// from the previous click keeps errors from adding up.
void SettingAdjustLatencyAudioController::ScheduleBeat(long long cycle) {
    if (!audioSource_) return;
    const double lead = static_cast<double>(noteTravelTime) - soundLeadTime;
    audioSource_->PlayScheduled(startDsp_ + static_cast<double>(cycle) * TapCalibration::CYCLE_SECONDS +
                                lead);
}

void SettingAdjustLatencyAudioController::Update() {
    if (testState != 1) return;
    const double now = engine::Time::realtimeSinceStartup();
    const double elapsed = std::max(0.0, now - startClock_);
    const auto cycle = static_cast<long long>(std::floor(elapsed / TapCalibration::CYCLE_SECONDS));
    // Runs once per cycle. A frame long enough to skip a whole cycle schedules only the current
    // one.
    if (cycle != cycle_) {
        cycle_ = cycle;
        isBeatPlayed = false;
        ScheduleBeat(cycle);
    }
    cycleTime = static_cast<float>(elapsed - static_cast<double>(cycle) * TapCalibration::CYCLE_SECONDS);
    // Only a flag: the sound itself was already scheduled when the cycle began.
    if (!isBeatPlayed && cycleTime > noteTravelTime - soundLeadTime) isBeatPlayed = true;
    if (noteTransform)
        noteTransform->SetAnchoredPosition({0, defaultNoteHeight - TapCalibration::NOTE_SPEED * cycleTime});

    for (KeyCode key : TAP_KEYS) {
        if (!Input::GetKeyDown(key)) continue;
        // The key's own event time is closer to the press than this frame's time; a negative value
        // means there is none. Two keys pressed in one frame count as two taps.
        const double t = Input::GetKeyTime(key);
        OnClickButtonTouchNote(t >= 0 ? t : now);
    }
    // Return confirms, so the whole calibration runs from the keyboard.
    if (Input::GetKeyDown(KeyCode::Return)) OnClickButtonDone();
}

// `time` must be on the run clock, the same one startClock_ was read from.
void SettingAdjustLatencyAudioController::OnClickButtonTouchNote(double time) {
    if (testState != 1) return;
    const double lateMs = calibration_.AddTap(time);
    // Lateness becomes a height: at a speed of 400, a tap 50 ms late finds the note at -20,
    // already below the line.
    const int reading =
        TapCalibration::ReadingForHeight(static_cast<float>(-lateMs * TapCalibration::NOTE_SPEED / 1000.0));
    // Placed from the reading and not from lateMs, so the marker agrees with the number shown
    // beside it.
    if (lineTouchTransform)
        lineTouchTransform->SetAnchoredPosition(
            {0, static_cast<float>(std::nearbyint(-reading * TapCalibration::NOTE_SPEED / 1000.0))});
    if (offsetTimeTouchText) offsetTimeTouchText->SetText(fmt::format("{}ms", reading));
    const TapMeasurement m = calibration_.Measure();
    // Any other verdict leaves offsetMs alone, so a saved or hand-set value survives until the
    // taps agree.
    if (m.verdict == TapMeasurement::Verdict::Ok) {
        offsetMs = m.delayMs;
        ShowOffset();
    }
    if (txtMeasurement) txtMeasurement->SetText(m.message);
    ENGINE_LOG_INFO("calibration: tap {:.1f} ms late ({})", lateMs, m.message);
}

void SettingAdjustLatencyAudioController::ShowOffset() {
    if (offsetTimeText) offsetTimeText->SetText(Ms(offsetMs));
    // A positive delay moves the line down: 100 ms at a speed of 400 puts it at -40.
    if (lineTransform)
        lineTransform->SetAnchoredPosition({0, -offsetMs * TapCalibration::NOTE_SPEED / 1000.0f});
}

void SettingAdjustLatencyAudioController::InCreaseOffsetTime() {
    // At the limit a further step changes nothing.
    offsetMs = ClampDelay(offsetMs + static_cast<float>(GameConfig::LATENCY_STEP_MS));
    ShowOffset();
}

void SettingAdjustLatencyAudioController::DecreaseOffsetTime() {
    offsetMs = ClampDelay(offsetMs - static_cast<float>(GameConfig::LATENCY_STEP_MS));
    ShowOffset();
}

// Without a selected device name the default is 0; a named one gets the Bluetooth default. This
// changes the working value only.
void SettingAdjustLatencyAudioController::OnClickButtonResetOffsetTime() {
    offsetMs = SettingController::CurrentAudioOutputDeviceSelected.empty()
                   ? 0.0f
                   : GameConfig::DEFAULT_LATENCY_BLUETOOTH;
    ShowOffset();
}

// Returns true only when a value was stored. After a refusal the test keeps running, so the player
// can go on tapping.
bool SettingAdjustLatencyAudioController::OnClickButtonDone() {
    const TapMeasurement m = calibration_.Measure();
    // Only these two verdicts refuse. Otherwise offsetMs is saved as it stands, including a value
    // set with the step buttons.
    if (m.verdict == TapMeasurement::Verdict::TooFewTaps || m.verdict == TapMeasurement::Verdict::Uneven) {
        if (txtMeasurement) txtMeasurement->SetText(NotSavedLine(m.message));
        ENGINE_LOG_WARN("calibration: not saved: {}", m.message);
        return false;
    }
    // Clamped again because the measured value and the reset default reach offsetMs without
    // passing through ClampDelay here.
    const float value = ClampDelay(offsetMs);
    SettingController::SetTimeNoteDelay(value, SettingController::CurrentAudioOutputDeviceSelected);
    ENGINE_LOG_INFO("calibration: note delay {} ms saved for output '{}'", value,
                    SettingController::CurrentAudioOutputDeviceSelected);
    // Called after the save, so the listener already finds the new delay in the settings.
    if (onDone) onDone();
    return true;
}

} // namespace game
