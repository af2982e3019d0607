/*
 * Writes a one-song resource tree to a temporary folder and plays it through the real game scene
 * with scripted input. SetUp prepares the folder, the preferences and the catalogue; after that a
 * test calls WriteSong, then StartSong, then steps frames through RunUntil and its variants. Songs
 * are assembled as JSON text, so the pieces a test puts into FixtureSong are pasted in unescaped
 * and must be valid JSON themselves. The input helpers queue a script and return without stepping,
 * so their effect shows once the test runs further frames.
 */
#include "GameSceneFixture.h"

#include "engine/audio/WavWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/res/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileIO.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/AutoPlaySkill.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/results/GameOverController.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapPreload.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <unistd.h>

namespace game::test {

namespace {

// A failing ASSERT returns from this helper alone: the test is marked as failed, but the caller
// carries on with its next line.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(engine::store::WriteFileAtomic(path, text));
}

// Writes the same sine to both channels, interleaved as left, right. At 0.03 radians a frame and
// 48000 frames a second the tone is about 229 Hz.
void WriteTone(const std::filesystem::path& path, double seconds) {
    constexpr int RATE = 48000;
    std::filesystem::create_directories(path.parent_path());
    const auto frames = static_cast<std::int64_t>(seconds * RATE);
    // Two floats per frame: 6.0 seconds give 288000 frames and 576000 samples. The writer is later
    // given the frame count, not the sample count.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    for (std::int64_t i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(2 * i)] = samples[static_cast<std::size_t>(2 * i + 1)] =
            0.05f * static_cast<float>(std::sin(static_cast<double>(i) * 0.03));
    engine::audio::WavWriter writer;
    ASSERT_TRUE(writer.Open(path, engine::audio::WavSampleFormat::PCM16, RATE, 2));
    writer.Write(samples.data(), frames);
    ASSERT_TRUE(writer.Close());
}

// These are statics that outlive a test, so they are reset both before and after each one. A test
// that sets IS_AUTO_PLAY would otherwise leave it on for the next test in the process.
void ResetRunState() {
    GameConfig::ResetToDefaults();
    // Set after ResetToDefaults, so that auto play is off whatever the default is.
    GameConfig::IS_AUTO_PLAY = false;
    AutoPlaySkill::TRIGGERED_AUTO_PLAY = false;
    GameController::notDie = false;
    ScoreMultiplierState::ResetMultipliers();
    MapPreload::mapPreload.Reset();
    MapPreload::mapPreloadId.clear();
}

} // namespace

void GameSceneTest::SetUp() {
    EngineTest::SetUp();
    Frames(1);
    ResetRunState();
    // The process id keeps test processes running side by side apart, and the counter keeps apart
    // the tests within one process: suffixes run 4711-0, 4711-1 and so on.
    static std::atomic<int> counter{0};
    base_ = std::filesystem::temp_directory_path() /
            ("ostrebay-gc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left by an earlier run is cleared before use.
    std::filesystem::remove_all(base_);
    std::filesystem::create_directories(base_ / "packaged");
    std::filesystem::create_directories(base_ / "data");
    engine::store::DataFolder::SetRoot(base_ / "data");
    ASSERT_TRUE(engine::store::PreferenceStore::OpenDefault(base_ / "data" / "prefs.db"));
    engine::res::Resources::AddRoot(base_ / "packaged");
    RegisterGameScenes();

    auto catalogue = std::make_shared<SongData>();
    Song song;
    song.id = SONG_ID;
    song.songName = "Fixture";
    song.singer = "Tester";
    song.week = 0;
    song.weekId = "w0";
    catalogue->listSong.push_back(song);
    engine::GameObject* go = engine::GameObject::Create("LevelController");
    // The object stays inactive until the component has its catalogue, so that code run on
    // activation does not meet an unset songData.
    go->SetActive(false);
    go->AddComponent<LevelController>()->songData = catalogue;
    go->SetActive(true);
}

// The engine goes down first, while the preference store and the resource root are still in place;
// the folder beneath them is deleted last.
void GameSceneTest::TearDown() {
    EngineTest::TearDown();
    engine::store::PreferenceStore::CloseDefault();
    engine::res::Resources::RemoveRoot(base_ / "packaged");
    engine::res::Resources::Clear();
    ResetRunState();
    // With an error code remove_all does not throw: a folder that cannot be deleted is left behind
    // and does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
}

// Only extends the song in memory, so it must come before WriteSong. The chain is:
// TimeMusicTrigger names Cue, the AnimationTrigger on Cue fires "Go" on Director, and the
// any-state transition enters the clip "go", which carries the events.
void AddStageDirector(FixtureSong& song, const std::string& events, float atSeconds) {
    // Controllers are read once per path: each director has a path of its own.
    static int serial = 0;
    const std::string controller = "effects/controllers/test-director-" + std::to_string(++serial);
    // The separating comma is added only if there are children already, so several directors can
    // be added to one song.
    song.stageChildren +=
        (song.stageChildren.empty() ? "" : ",") +
        (R"({"name":"Rules","components":[{"type":"TimeMusicTrigger","timeTrigger":)" +
         std::to_string(atSeconds) +
         R"(,"listTrigger":["Cue"]}],"children":[{"name":"Cue","components":[{"type":"AnimationTrigger",)"
         R"("animators":["Director"],"triggerName":"Go"}]}]},)"
         R"({"name":"Director","components":[{"type":"Animator","controller":")" +
         controller + R"("},{"type":"AnimationTool"}]})");
    // The path must be the string given to the Animator above; it has no extension because
    // WriteSong appends ".json".
    song.files.emplace_back(
        controller, R"({"parameters":[{"name":"Go","type":"trigger"}],"clips":[{"name":"wait","length":1,)"
                    R"("loop":true},{"name":"go","length":0.5,"events":[)" +
                        events +
                        R"(]}],"states":[{"name":"wait","clip":"wait"},{"name":"go","clip":"go"}],)"
                        R"("transitions":[{"anyState":true,"to":"go","conditions":[{"parameter":"Go",)"
                        R"("mode":"if"}]}]})");
}

void GameSceneTest::WriteSong(const FixtureSong& song) {
    // A song written before may still be cached under the same paths.
    engine::res::Resources::Clear();
    std::string player, opponent;
    // Notes are sorted by side, not by time: each side becomes one chart section, told apart by
    // mustHitSection. A player note {1900, 1} becomes [1900,1,0] in the first section.
    for (const FixtureNote& n : song.notes) {
        std::string& list = n.player ? player : opponent;
        list += (list.empty() ? "" : ",") + ("[" + std::to_string(n.ms) + "," + std::to_string(n.lane) + "," +
                                             std::to_string(n.lengthMs) + "]");
    }
    const std::string chart = R"({"song":{"song":"Fixture","bpm":)" + std::to_string(song.bpm) +
                              (song.speed ? ",\"speed\":" + std::to_string(*song.speed) : std::string()) +
                              R"(,"needsVoices":true,"notes":[{"mustHitSection":true,"sectionNotes":[)" +
                              player + R"(]},{"mustHitSection":false,"sectionNotes":[)" + opponent + "]}]}}";
    const std::filesystem::path root = base_ / "packaged";
    // The three difficulties get an identical chart, so the difficulty passed to StartSong does
    // not change the notes. The file names must match noteDatas in the stage below.
    for (const char* suffix : {"-easy", "", "-hard"})
        WriteText(root / "Level" / (std::string(SONG_ID) + suffix + ".json"), chart);
    // Each optional piece brings its own leading comma and is skipped when empty, since a stray
    // comma would make the JSON invalid. The singerArt text goes into both singers.
    const std::string stage =
        R"({"name":"gc-fixture","components":[{"type":"MapData",)"
        R"("characters":{"myPlayer":"hero","opPlayer":"rival","myPlayers":["hero"],"opPlayers":["rival"]},)"
        R"("musicInst":"gc-fixture_Inst","musicVoice":"gc-fixture_Voices",)"
        R"("noteDatas":["Level/gc-fixture-easy","Level/gc-fixture","Level/gc-fixture-hard"],"maxHealth":)" +
        std::to_string(song.stageMaxHealth) + (song.stageFields.empty() ? "" : "," + song.stageFields) + "}" +
        (song.stageComponents.empty() ? "" : "," + song.stageComponents) +
        R"(],"children":[{"name":"rival","position":{"x":-1.2,"y":-0.6,"z":0},"components":[{"type":"Character")" +
        (song.rivalFields.empty() ? "" : "," + song.rivalFields) +
        R"(}],)"
        R"("children":[{"name":"sprite","components":[)" +
        song.singerArt +
        R"(]}]},)"
        R"({"name":"hero","position":{"x":1.2,"y":-0.6,"z":0},)"
        R"("components":[{"type":"Character","isHeroPrefab":true,"icon":"sprites/healthbar/icon_hero.png","tag":"fixture")" +
        (song.heroFields.empty() ? "" : "," + song.heroFields) +
        R"(}],)"
        R"("children":[{"name":"sprite","components":[)" +
        song.singerArt + R"(]}]})" + (song.stageChildren.empty() ? "" : "," + song.stageChildren) + "]}";
    WriteText(root / "maps" / (std::string(SONG_ID) + ".json"), stage);
    for (const auto& [path, text] : song.files) WriteText(root / (path + ".json"), text);
    WriteTone(root / "MusicData" / (std::string(SONG_ID) + "_Inst.wav"), song.seconds);
    WriteTone(root / "MusicData" / (std::string(SONG_ID) + "_Voices.wav"), song.seconds);
}

// Needs the files from WriteSong. The controller may not exist yet on return, so tests wait with
// RunUntil or RunUntilPlaying before they use it.
void GameSceneTest::StartSong(GameDifficulty difficulty, GameMode mode) {
    LevelController* level = LevelController::Instance();
    level->gameDifficultMode = difficulty;
    level->StartGame(mode, SONG_ID, false);
    // Catches an id that the catalogue did not resolve before the scene is loaded.
    ASSERT_NE(level->GetCurrentSong(), nullptr);
    ASSERT_EQ(level->GetCurrentSong()->id, SONG_ID);
    // As the song lists do: the screen turns for the game scene first.
    SceneController::SetScreenOrientation(LevelController::GetSceneGameName());
    ASSERT_TRUE(engine::SceneManager::LoadScene(LevelController::GetSceneGameName()));
}

// The predicate is asked before each frame and once more after the last, so a condition that
// already holds costs no frame. On true, no frame has passed since the predicate held, and callers
// rely on that.
bool GameSceneTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

bool GameSceneTest::RunUntilPlaying(int maxFrames) {
    return RunUntil(
        [this] {
            // Looked up anew on each check, as it is null until the scene has brought up its
            // controller.
            GameController* gc = Controller();
            return gc && gc->isPlaying() && gc->currentTimeMusic > static_cast<float>(gc->timeWaitBeforStart);
        },
        maxFrames);
}

GameController* GameSceneTest::Controller() const {
    return GameController::THIS.Get();
}

std::string GameSceneTest::ActiveScene() const {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

// Notes are matched by start time within 0.1 ms, so BoxAt(1.9f) finds the note written as 1900 ms.
// Lane and side are not compared: of several notes at one time, the first found in the pools is
// returned.
BoxBase* GameSceneTest::BoxAt(float seconds) const {
    GameController* gc = Controller();
    if (!gc) return nullptr;
    for (SceneObjectPool* pool : gc->BoxPools())
        for (const auto& handle : pool->activeObjects())
            if (engine::GameObject* object = handle.Get())
                if (auto* box = object->GetComponent<BoxBase>();
                    box && object->activeInHierarchy() && std::fabs(box->noteStartTime - seconds) < 1e-4f)
                    return box;
    return nullptr;
}

// Returns 0 when there is no controller or line, which looks the same as a line at height 0.
float GameSceneTest::LineY() const {
    GameController* gc = Controller();
    engine::Transform* line = gc ? gc->GetPerfectArea(false) : nullptr;
    return line ? line->position().y : 0.0f;
}

// Combines the receptor's x with the line's y. It needs a running controller, and lane is used as
// an index without a check.
engine::Vec2 GameSceneTest::LaneScreenPoint(int lane) const {
    GameController* gc = Controller();
    const float x =
        gc->GetDefaultBoxPos(false, false)[static_cast<std::size_t>(lane)]->transform()->position().x;
    const engine::Vec3 screen = gc->mainCamera->WorldToScreenPoint({x, LineY(), 0});
    return {screen.x, screen.y};
}

// The screen point is worked out now, not when the touch lands. With holdFrames 1 the touch begins
// in the next frame and lifts in the one after.
void GameSceneTest::Tap(int lane, int holdFrames) {
    auto script = std::make_shared<engine::input::ScriptedInput>();
    using When = engine::input::ScriptedInput::When;
    script->Down(When::Frame(1), 7, LaneScreenPoint(lane));
    script->Up(When::Frame(1 + holdFrames), 7);
    script->Play(); // the input system holds the script while it plays
}

bool GameSceneTest::Click(engine::GameObject* ui) {
    auto* rect = ui ? ui->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return false;
    const engine::Rect area = rect->GetScreenRect();
    if (area.width <= 0 || area.height <= 0) return false;
    auto script = std::make_shared<engine::input::ScriptedInput>();
    using When = engine::input::ScriptedInput::When;
    script->Down(When::Frame(1), 8, area.Center());
    script->Up(When::Frame(2), 8, area.Center());
    script->Play();
    return true;
}

void GameSceneTest::PressKey(engine::input::KeyCode key) {
    auto script = std::make_shared<engine::input::ScriptedInput>();
    using When = engine::input::ScriptedInput::When;
    script->Key(When::Frame(1), key, true);
    script->Key(When::Frame(2), key, false);
    script->Play();
}

// Returns with Space merely queued; the caller has to step frames for the screen to receive it.
bool GameSceneTest::PassGameOverScreen(int maxFrames) {
    const bool shown = RunUntil(
        [] {
            auto* screen = engine::FindObjectOfType<GameOverController>(false);
            return screen && screen->gameObject()->activeInHierarchy();
        },
        maxFrames);
    if (shown) PressKey(engine::input::KeyCode::Space);
    return shown;
}

// The controller is fetched once, so it must exist before the call.
bool GameSceneTest::RunUntilOnLine(float seconds) {
    GameController* gc = Controller();
    return RunUntil(
        [&] {
            BoxBase* box = BoxAt(seconds);
            if (!box || !gc->isPlaying()) return false;
            // Predicts the next frame's scroll from the last frame's length.
            const float step = gc->boxSpeed * engine::Time::deltaTime();
            // The window is one step wide, so a box moving one step a frame cannot jump over it.
            // With a step of 0.1 it stops when the box is 0.05 to 0.15 above the line; the 1e-4
            // absorbs rounding.
            return std::fabs(box->transform()->position().y - step - LineY()) <= step * 0.5f + 1e-4f;
        },
        900);
}

bool GameSceneTest::TapAtOffset(float seconds, float offset) {
    GameController* gc = Controller();
    const bool reached = RunUntil(
        [&] {
            BoxBase* box = BoxAt(seconds);
            if (!box || !gc->isPlaying()) return false;
            const float step = gc->boxSpeed * engine::Time::deltaTime();
            // Where the box will be relative to the line once the next frame has scrolled it. For
            // offset 0.6 and a step of 0.1 the wait ends with the box now 0.65 to 0.75 above the
            // line.
            const float next = box->transform()->position().y - step - LineY();
            return std::fabs(next - offset) <= step * 0.5f + 1e-4f;
        },
        900);
    // The box is still there to look up, because RunUntil stepped no frame after finding it. The
    // touch begins in the next frame, the one the position was predicted for.
    if (reached) Tap(BoxAt(seconds)->lane);
    return reached;
}

} // namespace game::test
