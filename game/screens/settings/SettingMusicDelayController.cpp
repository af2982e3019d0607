/*
 * Plays a test song, lets the player tap along with its notes and stores the resulting delay for
 * the selected audio output. Start loads song and chart, and once the audio is ready the timeline
 * is built from the chart's notes. checkState goes from 0 to 1 when the test starts and to 2 near
 * the song's end; OnReplay takes it back to 0. Taps go to the calibration object, which picks the
 * note each belongs to, while the slider holds the value that moves the falling notes and gets
 * saved.
 */
#include "game/screens/settings/SettingMusicDelayController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/flow/ToastManager.h"
#include "game/songs/ChartSources.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {
using engine::input::Input;
using engine::input::KeyCode;

// Update also reads Return, A, R, Q and E as commands, so a key added here must not be one of
// those, or one press would do both.
constexpr KeyCode TAP_KEYS[] = {KeyCode::Space,     KeyCode::D,       KeyCode::F,
                                KeyCode::J,         KeyCode::K,       KeyCode::LeftArrow,
                                KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::RightArrow};

std::string Translate(const char* id, const char* english) {
    TextTranslator* translator = TextTranslator::Instance();
    return translator ? translator->GetCurrentLanguageText(id, english) : english;
}

// The measured offset line, in the player's language.
std::string OffsetLine(long long milliseconds) {
    TextTranslator* translator = TextTranslator::Instance();
    const std::string format = translator
                                   ? translator->GetCurrentLanguageTextByContentDefault("OffsetTime: {0}ms")
                                   : "OffsetTime: {0}ms";
    // The translated text is only checked when it is formatted: a translation with a broken
    // placeholder throws here, and the English line is shown instead.
    try {
        return fmt::format(fmt::runtime(format), milliseconds);
    } catch (const fmt::format_error&) {
        return fmt::format("OffsetTime: {}ms", milliseconds);
    }
}

void Toast(const std::string& text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

std::optional<std::string> ReadPackaged(const std::string& path) {
    auto asset = engine::res::Resources::Load<engine::res::TextAsset>(path);
    if (!asset) return std::nullopt;
    return asset->text();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

// OnEnable does nothing until started_ is set, so the first one to take effect is the call made
// here, after LoadTestSong has given the slider its range.
void SettingMusicDelayController::Start() {
    started_ = true;
    LoadTestSong();
    OnEnable();
}

// Hooks the player's events, starts loading the audio and reads the chart. Without the song or the
// player it returns with isSongLoaded still false, which keeps StartChecking and the taps shut.
void SettingMusicDelayController::LoadTestSong() {
    if (offsetTimeSlider) offsetTimeSlider->SetRange(-maxOffsetTime, maxOffsetTime);
    if (minOffsetTimeSliderText) minOffsetTimeSliderText->SetText(fmt::format("{}ms", -maxOffsetTime));
    if (maxOffsetTimeSliderText) maxOffsetTimeSliderText->SetText(fmt::format("{}ms", maxOffsetTime));
    LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetSong(TEST_SONG_ID) : nullptr;
    MusicPlayer* player = musicPlayer.Get();
    if (!song || !player) {
        ENGINE_LOG_WARN("calibration: no test song '{}'", TEST_SONG_ID);
        Toast(Translate("text_3008", "Failed"));
        return;
    }
    // The stage carries the song's clips; it stays hidden, the screen only needs its audio.
    auto stageTemplate = MapData::LoadTemplate(song->id);
    engine::GameObject* stageObject = stageTemplate ? stageTemplate->Instantiate() : nullptr;
    if (stageObject) stageObject->SetActive(false);
    const MapData* stage = stageObject ? stageObject->GetComponent<MapData>() : nullptr;
    // The handler may run after the screen is gone, so it holds a Ref and checks it. The
    // isSongLoaded test lets only the first completion build the timeline.
    engine::Ref<SettingMusicDelayController> self(this);
    player->onLoadMusicCompleted.Connect([self] {
        SettingMusicDelayController* screen = self.Get();
        if (!screen || screen->isSongLoaded) return;
        screen->isSongLoaded = true;
        SetActive(screen->btnStart, true);
        screen->BuildTimeline();
        ENGINE_LOG_INFO("calibration: test song ready ({} notes, {:.1f} s)", screen->noteViews.size(),
                        screen->musicPlayer ? screen->musicPlayer->GetLength() : 0.0f);
    });
    player->onLoadMusicError.Connect([] { Toast(Translate("text_3008", "Failed")); });
    player->LoadSongAudio(*song, stage);

    const GameDifficulty difficulty = level->gameDifficultMode;
    const std::string fileName = song->GetFileId() + level->gameDifficultyText();
    std::vector<std::optional<std::string>> stageTexts;
    if (stage) stageTexts = stage->GetNoteDataTexts();
    levelData_.options.difficulty = static_cast<int>(difficulty);
    levelData_.options.baseBoxSpeed = GameConfig::BASE_BOX_SPEED;
    if (!levelData_.Init(
            fileName,
            MakeChartSources(stageTexts, static_cast<int>(difficulty), fileName, false, &ReadPackaged),
            stage ? stage->GetChartNoteMapping() : std::nullopt))
        ENGINE_LOG_WARN("calibration: the test song has no chart");
}

// Needs the chart in levelData_ and the song's length. Views are added in chart order, one per box
// even when no rect could be made, because HandleTouchInput uses the calibration's note index to
// address noteViews.
void SettingMusicDelayController::BuildTimeline() {
    std::vector<float> times;
    for (MusicNoteUI& view : noteViews)
        if (view.rect) engine::Destroy(view.rect->gameObject());
    noteViews.clear();
    engine::ui::RectTransform* container = listNoteContainer.Get();
    const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
    if (container) container->SetSizeDelta({viewportHalfWidth + length * timeLineSpeed, 10});
    for (std::size_t i = 0; i < levelData_.boxesOriginal.size(); ++i) {
        const float start = levelData_.boxesOriginal[i].start_time;
        times.push_back(start);
        MusicNoteUI view = makeNoteView && container ? makeNoteView(container->transform()) : MusicNoteUI{};
        view.id = static_cast<int>(i);
        view.startTime = start;
        // With the default half width a note at 2 s lies at x = 300 + 2 * 150 = 600. At song time
        // 2 s Update has scrolled the container by -300, so the note is then seen at 300, where
        // the song's start stood at time 0.
        if (view.rect)
            view.rect->SetAnchoredPosition({viewportHalfWidth + start * timeLineSpeed, NOTE_REST_HEIGHT});
        if (view.offsetTimeText) view.offsetTimeText->SetText("");
        noteViews.push_back(std::move(view));
    }
    calibration_.Reset(std::move(times), levelData_.bpm);
    timeMoving = NOTE_REST_HEIGHT / timeLineSpeed;
}

void SettingMusicDelayController::OnEnable() {
    if (!started_) return;
    if (isSongLoaded) OnReplay();
    const float stored =
        SettingController::GetTimeNoteDelay(SettingController::CurrentAudioOutputDeviceSelected);
    if (offsetTimeSlider)
        offsetTimeSlider->SetValueWithoutNotify(std::clamp(stored, -maxOffsetTime, maxOffsetTime));
    // Set besides the slider, so the stored value also holds when the scene has no slider.
    offsetTime = std::clamp(stored, -maxOffsetTime, maxOffsetTime);
    OnOffsetTimeSliderChanged();
    wasMusicPlaying = false;
    if (AudioManager2* audio = AudioManager2::Instance()) {
        // Read before the pause below, so that OnDisable resumes the music only if it was playing
        // on entry.
        wasMusicPlaying = audio->IsPlayingBGM();
        audio->PauseBGM();
    }
    if (!isSongLoaded) SetActive(btnStart, false);
    SetActive(btnSave, false);
    SetActive(btnTouch, false);
    ShowMeasurement(calibration_.Measure().message);
    cover_.Begin();
}

void SettingMusicDelayController::OnDisable() {
    if (MusicPlayer* player = musicPlayer.Get()) player->Pause();
    if (wasMusicPlaying)
        if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGM();
    cover_.End();
}

void SettingMusicDelayController::StartChecking() {
    if (!isSongLoaded || checkState == 1) return;
    checkState = 1;
    if (musicPlayer) musicPlayer->Play();
    SetActive(btnStart, false);
    SetActive(btnSave, true);
    SetActive(btnTouch, true);
    ENGINE_LOG_INFO("calibration: note delay test started");
}

// A negative index means the tap belongs to no note and is dropped. Marking the view touched makes
// PlaceMovingNotes leave it at its present height. Readings are floored: 123.5 ms late shows
// 123ms, 12.3 ms early shows -13ms.
void SettingMusicDelayController::HandleTouchInput(double musicTime) {
    if (checkState != 1) return;
    const int index = calibration_.AddTap(musicTime);
    if (index < 0) return;
    MusicNoteUI& view = noteViews[static_cast<std::size_t>(index)];
    view.isTouched = true;
    const double late = musicTime - view.startTime;
    if (view.offsetTimeText)
        view.offsetTimeText->SetText(fmt::format("{}ms", static_cast<long long>(std::floor(late * 1000))));
    const NoteDelayMeasurement m = calibration_.Measure();
    if (offsetText) offsetText->SetText(OffsetLine(static_cast<long long>(std::floor(m.meanMs))));
    ShowMeasurement(m.message);
    ENGINE_LOG_INFO("calibration: note {} tapped {:.1f} ms late ({})", index, late * 1000, m.message);
}

// With the song clock at 10.000 s and an event 12 ms old, the tap counts at 9.988 s. An event time
// ahead of the run clock is taken as now, so a tap is never placed later than the song's present
// time.
void SettingMusicDelayController::HandleTouchAt(double time) {
    if (!isSongLoaded || checkState != 1 || !musicPlayer) return;
    const double now = engine::Time::realtimeSinceStartup();
    // The song clock at the tap's own time: the frame's clock less the time since the event.
    HandleTouchInput(static_cast<double>(musicPlayer->GetTime()) - std::max(0.0, now - time));
}

// The slider is set silently and the change handler then called by hand, so label and notes are
// refreshed with or without a slider.
void SettingMusicDelayController::ApplyOffsetTimeToSlider() {
    const NoteDelayMeasurement m = calibration_.Measure();
    const float value = m.taps > 0 ? m.delayMs : 0.0f;
    if (offsetTimeSlider) offsetTimeSlider->SetValueWithoutNotify(value);
    offsetTime = value;
    OnOffsetTimeSliderChanged();
}

void SettingMusicDelayController::OnOffsetTimeSliderChanged() {
    if (offsetTimeSlider) offsetTime = offsetTimeSlider->value();
    if (currentOffsetTimeSliderText)
        currentOffsetTimeSliderText->SetText(
            fmt::format("{}ms", static_cast<long long>(std::floor(offsetTime))));
    if (isSongLoaded && musicPlayer) PlaceMovingNotes(musicPlayer->GetTime());
}

// A note starts to drop timeMoving seconds before it is due, and its height is the time left times
// timeLineSpeed. With a start of 4 s and an offset of 200 ms it is due at 4.2 s: it leaves its
// rest height of 500 at about 0.87 s, is at 150 at 3.2 s and stays at 0 from 4.2 s on.
void SettingMusicDelayController::PlaceMovingNotes(float musicTime) {
    for (MusicNoteUI& view : noteViews) {
        if (view.isTouched || !view.rect) continue;
        const float due = view.startTime + offsetTime / 1000.0f;
        if (musicTime < due - timeMoving) continue;
        const engine::Vec2 at = view.rect->anchoredPosition();
        view.rect->SetAnchoredPosition({at.x, std::max(0.0f, timeLineSpeed * (due - musicTime))});
    }
}

// The slider's value is stored, not the mean: a measurement counts only after
// ApplyOffsetTimeToSlider has put it on the slider. Too few or uneven taps also block a value set
// by hand, until more taps or a replay change the verdict.
bool SettingMusicDelayController::SaveOffsetTime() {
    const NoteDelayMeasurement m = calibration_.Measure();
    if (m.verdict == NoteDelayMeasurement::Verdict::TooFewTaps ||
        m.verdict == NoteDelayMeasurement::Verdict::Uneven) {
        ShowMeasurement(m.message + " - nothing saved");
        ENGINE_LOG_WARN("calibration: not saved: {}", m.message);
        return false;
    }
    const float slider = offsetTimeSlider ? offsetTimeSlider->value() : offsetTime;
    // Floored before the clamp, so 37.8 is stored as 37 and -37.2 as -38.
    const float value = std::clamp(std::floor(slider), -static_cast<float>(GameConfig::MAX_LATENCY_TIME),
                                   static_cast<float>(GameConfig::MAX_LATENCY_TIME));
    SettingController::SetTimeNoteDelay(value, SettingController::CurrentAudioOutputDeviceSelected);
    ENGINE_LOG_INFO("calibration: note delay {} ms saved for output '{}'", value,
                    SettingController::CurrentAudioOutputDeviceSelected);
    Toast(Translate("text_3007", "Successfully"));
    ShowMeasurement(fmt::format("Saved {}ms", value));
    return true;
}

// The touched flags and the calibration's taps have to be cleared together, or views and
// measurement would disagree about which notes are used up. The slider keeps its value.
void SettingMusicDelayController::OnReplay() {
    if (!isSongLoaded) return;
    for (MusicNoteUI& view : noteViews) {
        view.isTouched = false;
        if (view.offsetTimeText) view.offsetTimeText->SetText("");
        if (view.rect) view.rect->SetAnchoredPosition({view.rect->anchoredPosition().x, NOTE_REST_HEIGHT});
    }
    if (listNoteContainer)
        listNoteContainer->SetAnchoredPosition({0, listNoteContainer->anchoredPosition().y});
    SetActive(btnStart, true);
    SetActive(btnSave, false);
    SetActive(btnTouch, false);
    calibration_.ClearTaps();
    if (offsetText) offsetText->SetText(OffsetLine(0));
    if (musicPlayer) {
        musicPlayer->Pause();
        musicPlayer->ChangeTime(0);
    }
    checkState = 0;
    ShowMeasurement(calibration_.Measure().message);
}

void SettingMusicDelayController::ShowMeasurement(const std::string& text) {
    if (txtMeasurement) txtMeasurement->SetText(text);
}

void SettingMusicDelayController::Update() {
    if (Input::GetKeyDown(KeyCode::Return)) {
        // Return starts the test from idle and saves in the other two states, so saving works
        // during a run as well as after it.
        if (checkState == 0)
            StartChecking();
        else
            SaveOffsetTime();
    }
    if (Input::GetKeyDown(KeyCode::A)) ApplyOffsetTimeToSlider();
    if (Input::GetKeyDown(KeyCode::R)) OnReplay();
    const float step = static_cast<float>(GameConfig::LATENCY_STEP_MS);
    for (const auto& [key, sign] : {std::pair{KeyCode::Q, -1.0f}, std::pair{KeyCode::E, 1.0f}})
        if (Input::GetKeyDown(key) && offsetTimeSlider)
            offsetTimeSlider->SetValue(
                std::clamp(offsetTimeSlider->value() + sign * step, -maxOffsetTime, maxOffsetTime));

    if (!isSongLoaded || checkState != 1 || !musicPlayer) return;
    const float musicTime = musicPlayer->GetTime();
    const double now = engine::Time::realtimeSinceStartup();
    // Taps are handled before the notes are moved, so a note tapped in this frame stays at the
    // height of the previous one. A negative key time is replaced by the frame's own time.
    for (KeyCode key : TAP_KEYS) {
        if (!Input::GetKeyDown(key)) continue;
        const double t = Input::GetKeyTime(key);
        HandleTouchAt(t >= 0 ? t : now);
    }
    if (listNoteContainer)
        listNoteContainer->SetAnchoredPosition(
            {-musicTime * timeLineSpeed, listNoteContainer->anchoredPosition().y});
    PlaceMovingNotes(musicTime);
    // The run ends one second before the song does, at 59 s of a 60 s song. After that taps are
    // ignored and the timeline stands still, while saving stays possible.
    if (musicTime > musicPlayer->GetLength() - 1.0f) {
        checkState = 2;
        SetActive(btnSave, true);
        SetActive(btnTouch, false);
        ENGINE_LOG_INFO("calibration: note delay test finished");
    }
}

} // namespace game
