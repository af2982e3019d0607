#pragma once
// The note-delay calibration screen. The tutorial song plays through the engine mixer while its
// notes hang over a timeline and drop onto it when due; the player taps (Space or a lane key) on
// each note heard, every tap timed from the key event's own time and matched to the nearest
// untouched note. The mean lateness goes on the slider (Apply), the slider moves the falling notes
// at once, and Save stores the slider's value as the note delay of the selected output - unless
// the taps of the run are too few or too uneven to mean anything, which saves nothing and says so.
//
// Taps come from the on-screen Touch area (finger or mouse) or from keys: Space / D F J K / arrows
// tap, Return starts (then saves), A applies, R replays, Q and E
// move the slider by LATENCY_STEP_MS.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/settings/NoteDelayCalibration.h"
#include "game/screens/settings/PausedGameCover.h"
#include "game/songs/LevelData.h"
#include "game/songs/MusicPlayer.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

/// One note over the timeline.
struct MusicNoteUI {
    int id = 0;
    float startTime = 0;
    bool isTouched = false;
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::ui::Text> offsetTimeText;
};

/// Controller of the note-delay calibration.
class SettingMusicDelayController : public engine::Component {
public:
    static constexpr const char* TEST_SONG_ID = "tutorial";
    /// Timeline units per second of song.
    static constexpr float timeLineSpeed = 150.0f;
    /// Rest height of a note over the timeline.
    static constexpr float NOTE_REST_HEIGHT = 500.0f;
    /// The slider's range and the matching window, in ms.
    static constexpr float maxOffsetTime = 1000.0f;

    engine::Ref<MusicPlayer> musicPlayer;
    /// Holds the timeline; it scrolls left while the song plays.
    engine::Ref<engine::ui::RectTransform> listNoteContainer;
    /// Makes one note view under the timeline (the scene's look).
    std::function<MusicNoteUI(engine::Transform* parent)> makeNoteView;
    engine::Ref<engine::ui::Text> offsetText, currentOffsetTimeSliderText, minOffsetTimeSliderText,
        maxOffsetTimeSliderText, txtMeasurement;
    /// btnTouch is the tap area, shown while the test runs.
    engine::Ref<engine::GameObject> btnStart, btnReplay, btnSave, btnTouch;
    engine::Ref<engine::ui::Slider> offsetTimeSlider;
    /// Half the visible width of the timeline: the song's start sits there.
    float viewportHalfWidth = 300.0f;

    bool isSongLoaded = false;
    /// 0 idle, 1 checking, 2 finished.
    int checkState = 0;
    float offsetTime = 0;
    float timeMoving = NOTE_REST_HEIGHT / timeLineSpeed;
    bool wasMusicPlaying = false;
    std::vector<MusicNoteUI> noteViews;

    void StartChecking();
    /// A tap at song time `musicTime`.
    void HandleTouchInput(double musicTime);
    /// A tap at run-clock time `time` (the event's own), placed on the song clock.
    void HandleTouchAt(double time);
    /// The mean of the taps onto the slider (0 without taps), clamped to ±maxOffsetTime.
    void ApplyOffsetTimeToSlider();
    void OnOffsetTimeSliderChanged();
    /// Stores floor(slider) as the note delay of the selected output; refuses (and says so) when
    /// the taps made in this run are too few or too uneven. True when stored.
    bool SaveOffsetTime();
    void OnReplay();

    const NoteDelayCalibration& calibration() const { return calibration_; }
    const LevelData& levelData() const { return levelData_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LoadTestSong();
    void BuildTimeline();
    void PlaceMovingNotes(float musicTime);
    void ShowMeasurement(const std::string& text);
    PausedGameCover cover_;

    LevelData levelData_;
    NoteDelayCalibration calibration_;
    bool started_ = false;
};

} // namespace game
