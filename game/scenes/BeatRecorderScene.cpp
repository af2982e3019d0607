// The beat recorder's screen: the current song (the level controller's), a Start and a Finish
// button, and the number of beats heard so far. Finish saves them beside the song's data.

#include "game/scenes/BeatRecorderScene.h"

#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Text.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/SceneController.h"
#include "game/modes/customaudio/BeatDetectionProcessor.h"
#include "game/modes/customaudio/DNBGenerateDataController.h"
#include "game/modes/customaudio/SpectrumLines.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/SceneBuilding.h"
#include "game/screens/MenuSceneController.h"
#include "game/screens/RunServices.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongAudioFiles.h"

#include <string>

namespace game {
namespace {
using engine::GameObject;
using engine::Transform;

constexpr engine::Vec2 TOP{0.5f, 1.0f};
// World units a spectrum magnitude stands; the detector's magnitudes of a loud song reach tens.
constexpr float SPECTRUM_UNITS_PER_MAGNITUDE = 0.1f;

// Shows the recorder's beat count and state.
class BeatRecorderStatus : public engine::Component {
public:
    ENGINE_COMPONENT(BeatRecorderStatus)
    engine::Ref<DNBGenerateDataController> recorder;
    engine::Ref<engine::ui::Text> label;
    // Builds the line anew each frame but sets it only when it differs, so the label is not
    // touched while nothing changes. With 12 notes it reads "Recording: 12" during play and
    // "Beats: 12" otherwise.
    void Update() override {
        DNBGenerateDataController* r = recorder.Get();
        engine::ui::Text* text = label.Get();
        if (!r || !text) return;
        const std::string line =
            (r->isPlaying ? "Recording: " : "Beats: ") + std::to_string(r->listNotes.size());
        if (text->text() != line) text->SetText(line);
    }
};

// The song's instrumental, decoded whole: the detector reads the samples it plays.
engine::audio::AudioClipPtr LoadSongMusic(const Song& song) {
    const std::string file = song.GetInstFileName();
    // A cached file wins over a packaged one. If neither exists the error is logged and null is
    // returned, so the screen still comes up, only without music.
    std::optional<std::filesystem::path> location = FindCachedSongAudio(file);
    if (!location) location = FindPackagedSongAudio(file);
    if (!location) {
        ENGINE_LOG_ERROR("beat recorder: no audio file {} for {}", file, song.id);
        return nullptr;
    }
    return engine::audio::AudioClip::LoadFile(*location);
}

// The detector's spectrum along the bottom of the view, a development aid as the recorder is.
void BuildSpectrumView(const engine::gfx::Camera& camera, DNBGenerateDataController* recorder) {
    // The orthographic size is half the view's height. With a size of 5 and an aspect of 0.5, the
    // view is 10 high and 5 wide, giving halves of 5 and 2.5.
    const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * camera.aspect();
    auto* go = GameObject::Create("SpectrumLines");
    // Starts at 90 percent of the left half; the span of 1.8 half widths set below then ends at 90
    // percent of the right half, leaving equal margins.
    go->transform()->SetPosition({-halfWidth * 0.9f, -halfHeight * 0.6f, 0});
    // Only the height is scaled, so a magnitude of 10 stands one world unit tall while the
    // horizontal spread stays in world units.
    go->transform()->SetLocalScale({1, SPECTRUM_UNITS_PER_MAGNITUDE, 1});
    auto* lines = go->AddComponent<SpectrumLines>();
    lines->recorder = recorder;
    lines->span = halfWidth * 1.8f;
    // The limit is divided by the vertical scale because it applies before scaling. With a half
    // height of 5 it is 5.5 / 0.1 = 55 magnitudes, drawn as 5.5 units: from -3 up to 2.5, inside
    // the view.
    lines->maxLength = halfHeight * 1.1f / SPECTRUM_UNITS_PER_MAGNITUDE;
}

// Builds the camera and canvas first, then the recorder with its sound, and last the parts that
// observe the recorder. Without a current song the screen is still built, but no audio source is
// created.
void BuildBeatRecorder(engine::Scene&) {
    LevelController* level = EnsureRunServices();

    auto* cameraObject = GameObject::Create("Main Camera");
    // Moved back along z so that the spectrum, which lies at z 0, is in front of the camera.
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::gfx::Camera>();
    camera->backgroundColor = engine::Color(0.12f, 0.12f, 0.16f);

    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(root);
    root->AddComponent<MenuSceneController>();
    Transform* t = root->transform();
    MakeLabel(t, "Title", "Beat recorder", TOP, {400, 60}, {0, -40}, 40);
    auto* back = MakeTextButton(t, "Back", "HOME", TOP, {120, 56}, {-250, -40}, 24);
    back->onClick.AddListener([] {
        // The scene controller is looked up at the moment of the press, not while building; if
        // there is none, the press does nothing.
        if (auto* controller = engine::FindObjectOfType<SceneController>())
            controller->LoadScene(SceneNames::SCENE_HOME);
    });
    engine::ui::KeyShortcut::Mark(back->gameObject(), engine::ui::KeyShortcut::Role::BACK);

    auto* processor = root->AddComponent<BeatDetectionProcessor>();
    auto* recorder = root->AddComponent<DNBGenerateDataController>();
    recorder->audioProcessor = processor;
    // Both a missing level controller and a missing current song end up as null here and skip the
    // whole block.
    if (const Song* song = level ? level->GetCurrentSong() : nullptr) {
        recorder->songID = song->id;
        recorder->songName = song->songName;
        recorder->singer = song->singer;
        recorder->ownedSource = engine::audio::AudioService::Get().CreateSource();
        // The recorder owns the source through ownedSource; audioSource is a plain pointer to the
        // same object. Whoever replaces ownedSource must also renew this pointer and the
        // processor's copy.
        recorder->audioSource = recorder->ownedSource.get();
        if (recorder->audioSource) recorder->audioSource->SetClip(LoadSongMusic(*song));
    }
    // The detector has to listen to the very source the recorder plays, or the beats would not
    // belong to the song. This must follow the block above, where the source is created.
    processor->audioSource = recorder->audioSource;
    MakeLabel(t, "SongName", recorder->songName + " - " + recorder->singer, TOP, {600, 40}, {0, -130}, 28);

    // Shared by the two listeners below, which test it before use because the recorder could be
    // destroyed before a button is pressed.
    engine::Ref<DNBGenerateDataController> ref(recorder);
    auto* start = MakeTextButton(t, "StartRecording", "START", TOP, {200, 64}, {-120, -220}, 28);
    start->onClick.AddListener([ref] {
        if (ref) ref->StartGenerateData();
    });
    auto* finish = MakeTextButton(t, "FinishRecording", "FINISH", TOP, {200, 64}, {120, -220}, 28);
    finish->onClick.AddListener([ref] {
        if (ref) ref->FinishGenerateData();
    });
    // The camera is only measured during this call and not kept, so the lines do not follow a
    // later change of its size or aspect.
    BuildSpectrumView(*camera, recorder);

    auto* status = root->AddComponent<BeatRecorderStatus>();
    status->recorder = recorder;
    // The starting text has the same form as the line the status component writes when idle with
    // no notes, so the label does not jump on its first update.
    status->label = MakeLabel(t, "BeatCount", "Beats: 0", TOP, {400, 40}, {0, -310}, 28);
}
} // namespace

void RegisterBeatRecorderScene() {
    engine::SceneManager::Register(SCENE_BEAT_RECORDER, BuildBeatRecorder);
}

} // namespace game
