#pragma once
// The tap-to-beat latency calibration screen. A note falls to a line once per cycle and a short
// beat is started through the mixer a fixed lead time before it arrives, so on an output with no
// extra delay the two meet at the line. The player taps the on-screen tap area (finger or mouse),
// Space or a lane key when the beat is heard; each tap is measured from the event's own time, not
// the frame's. Enough taps that
// agree set the offset, which the plus and minus buttons can still move; Done stores it as the
// note delay of the selected output, or refuses and says why.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/settings/PausedGameCover.h"
#include "game/screens/settings/TapCalibration.h"

#include <functional>
#include <memory>

namespace game {

/// Controller of the tap-to-beat calibration.
class SettingAdjustLatencyAudioController : public engine::Component {
public:
    /// The beat sound (a short click made here when the scene gives none).
    engine::audio::AudioClipPtr clip;
    /// The offset marker, the marker of the last tap and the falling note.
    engine::Ref<engine::ui::RectTransform> lineTransform, lineTouchTransform, noteTransform;
    /// The note's start height above the line (local units, above 0).
    float defaultNoteHeight = 350.0f;
    /// The reading of the last tap, the offset being set, and what the taps say.
    engine::Ref<engine::ui::Text> offsetTimeTouchText, offsetTimeText, txtMeasurement;
    /// Runs after Done stored the delay (the scene goes back to the settings screen).
    std::function<void()> onDone;

    float offsetMs = 0;
    int testState = 0;
    bool isBeatPlayed = false;
    float cycleTime = 0;
    float noteTravelTime = 0;
    bool wasMusicPlaying = false;
    float soundLeadTime = 0;

    /// Starts the test.
    void OnClickButtonStart();
    /// A tap at run-clock time `time` (seconds).
    void OnClickButtonTouchNote(double time);
    void InCreaseOffsetTime();
    void DecreaseOffsetTime();
    /// The device default: 0 for the internal speaker, DEFAULT_LATENCY_BLUETOOTH otherwise.
    void OnClickButtonResetOffsetTime();
    /// Stores the offset as the note delay of the selected output, unless the taps made are too
    /// few or too uneven to be a measurement; true when stored.
    bool OnClickButtonDone();

    /// The taps so far.
    const TapCalibration& calibration() const { return calibration_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ResetTest();
    void ShowOffset();
    void ScheduleBeat(long long cycle);

    TapCalibration calibration_;
    PausedGameCover cover_;
    std::unique_ptr<engine::audio::AudioSource> audioSource_;
    double startClock_ = 0;
    double startDsp_ = 0;
    long long cycle_ = -1;
};

} // namespace game
