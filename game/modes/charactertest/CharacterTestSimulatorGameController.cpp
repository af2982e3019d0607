/*
 * Runs the first character test from scene start to the way home. Start picks the character and
 * hands the song to the base, and LoadGameCor then dresses the stage's hero, prepares one of two
 * kinds of voice and sets up camera, notes and intro. In play, HandleTouch passes taps to TouchBox
 * or JumpToBox and then looks for a note to wait at, so the game moves between playing and
 * PAUSE_TUTORIAL. OnTouchedBox makes the sound, using the voice chosen during loading. NextLevel
 * and a failed start both leave through GoToHome.
 */
#include "game/modes/charactertest/CharacterTestSimulatorGameController.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/routine/Routine.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/DataTransaction.h"
#include "game/modes/charactertest/CharacterTestLeaving.h"
#include "game/modes/charactertest/CharacterTestTouches.h"
#include "game/presentation/Character.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/presentation/voice/PianoSoundController.h"
#include "game/songs/CharacterType.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapPreload.h"

#include <algorithm>

namespace game {
namespace {
// The camera never shows more than this width for its height, whatever the window.
constexpr float MAX_ASPECT = 0.6f;

// Every tap takes the note nearest the line; a held finger keeps long notes of any pool.
constexpr TouchableBoxRules TOUCH_RULES{true, true};

// Without a level controller the name is built for song id 0, so logging still works.
std::string ProgressionName() {
    const LevelController* level = LevelController::ins();
    return AnalyticsEventNames::CharacterTestProgression(level ? level->currentSongId : 0);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Start-up and loading

CharacterData CharacterTestSimulatorGameController::GetCurrentCharacterData() {
    auto config = engine::res::Resources::Load<CharacterConfig>(CharacterConfig::RESOURCE_PATH);
    const LevelController* level = LevelController::ins();
    const int index = level ? level->currentCharacterIndex : 0;
    // An index outside the list gives an empty entry instead of a bad read; loading then goes on
    // with the stage's own hero if no packaged character is found.
    if (!config || index < 0 || static_cast<std::size_t>(index) >= config->characterData.size()) {
        ENGINE_LOG_WARN("character test: no test character at index {}", index);
        return {};
    }
    return config->characterData[static_cast<std::size_t>(index)];
}

void CharacterTestSimulatorGameController::Start() {
    if (GameConfig::IS_AUTO_PLAY) {
        // The flag alone asks for automatic play: the notes play themselves through the skill.
        AutoPlay();
        if (engine::GameObject* bottom = bottom1Transform.Get()) {
            const engine::Vec3 p = bottom->transform()->localPosition();
            bottom->transform()->SetLocalPosition({p.x, -2.85f, p.z});
        }
    }
    // Set before initGame, because LoadGameCor reads the character's id and voices from this
    // field.
    currentCharacter = GetCurrentCharacterData();
    LevelController* level = LevelController::Instance();
    const Song* song = level->GetCurrentSong();
    // Leaving here also skips the progression event, so a test that had no song is not logged as
    // started.
    if (!song) {
        ENGINE_LOG_ERROR("character test: no current song to play");
        GoToHome();
        return;
    }
    initGame(*song, "", 0);
    RefreshScoreInfo();
    AudioManager2::Instance()->StopBGM();
    AnalyticsHub::Instance().GameEvents().LogProgressionStart(ProgressionName());
}

// The song is taken by value because the routine is suspended several times, and a reference could
// outlive the caller's object.
engine::Routine CharacterTestSimulatorGameController::LoadGameCor(Song song) {
    // Stays false until the last step, so each early exit below leaves the game marked as not
    // loaded.
    isLoadDone = false;
    LevelController* level = LevelController::Instance();
    const GameDifficulty difficulty = level->gameDifficultMode;
    MapData* stage = mapData.Get();
    if (!stage || !stage->myPlayer) {
        ENGINE_LOG_ERROR("character test: the scene has no stage with a player character");
        OnMapDownloadFailed(song);
        co_return;
    }
    if (engine::GameObject* root = background.Get()) PlaceStage(*root);
    SetUpSongClock(song, difficulty);
    ResetGameStats();

    Singer* player = stage->myPlayer.Get();
    // The path is the folder plus the id: an id of "abc" loads "chars_test_sim/abc".
    const std::string path = CHARACTER_PATH + currentCharacter.characterID;
    auto templ = engine::res::Resources::Load<engine::res::Template>(path);
    engine::GameObject* copy = templ ? templ->Instantiate() : nullptr;
    // The packaged character serves as a pattern: its look goes onto the stage's hero, who stays
    // the object that the rest of the game refers to.
    if (Singer* look = copy ? copy->GetComponent<Singer>() : nullptr)
        MapData::ChangeCharacterInfo(*player, *look, CharacterType::Hero);
    else
        ENGINE_LOG_WARN("character test: no packaged character '{}'; the stage's own hero sings", path);
    // The copy goes at once, so that it does not stand on the stage beside the hero. The look
    // pointer belongs to it and must not be used after this.
    if (copy) engine::DestroyImmediate(copy);
    player->gameObject()->SetActive(true);
    // A character with voice data sings through its sound font and sets the character field; any
    // other uses the clip list and leaves that field as it was.
    if (auto* singer = dynamic_cast<Character*>(player); singer && singer->HasVoiceData())
        UseSoundFontCharacter(*singer);
    else
        LoadCharacterVoices(song);
    level->isSwapCharacter = false;
    co_await ApplyNoteSkinCor();
    // The scene may be torn down during a wait, so the stage is tested again after each one before
    // anything touches it.
    if (!mapData) co_return;
    co_await LoadCustomTouchEffectCor();
    if (!mapData) co_return;
    AddTick(*mapData);
    co_await LoadCustomComboTextCor(mapData);
    if (!mapData) co_return;

    engine::gfx::Camera* camera = mainCamera.Get();
    const float before = camera ? camera->orthographicSize : 0.0f;
    float after = before;
    if (camera) {
        // The size is the default width divided by the aspect, so a narrower window gets a larger
        // size. An aspect of 0.5 is used as it is, while 0.75 counts as 0.6 and the size shrinks
        // no further.
        const float aspect = std::min(camera->aspect(), MAX_ASPECT);
        // An aspect of 0 would divide by zero; the camera then keeps its size, and before and
        // after stay equal.
        if (aspect > 0) after = camera->orthographicSize = GameConfig::CAMERA_DEFAULT_WIDTH / aspect;
        baseCameraSize = after;
    }
    baseMapScale = currentMapScale = mapData->transform()->localScale().x;
    tapAreaPositionY = CalculateTapAreaPositionY();
    OnScreenSizeChange(before, after);
    MeasureMoveDistance();
    resetSpeed();
    InitBoxPools();
    SceneLoading::Instance()->EndLoading();
    StartIntroAnimations();
    // With no intro animation to play, the game goes straight on to the step that follows the
    // intro.
    if (!introAnimations || introAnimations->empty()) StartIntroAfterLoad();
    // The preloaded map and its id are cleared together, so the id does not go on naming a map
    // that is no longer held.
    MapPreload::mapPreload.Reset();
    MapPreload::mapPreloadId.clear();
    ApplyDifficultyConfig(static_cast<int>(difficulty));
    if (HealthBar* bar = healthBar.Get()) bar->Reset(mapData.Get(), maxHealth);
    RefreshScoreInfo();
    isLoadDone = true;
}

void CharacterTestSimulatorGameController::UseSoundFontCharacter(Character& singer) {
    character = &singer;
    MusicController* music = musicController.Get();
    LevelData* chart = music ? music->levelData.get() : nullptr;
    // The chart is worked out before the voice receives it. A missing chart is passed on as null.
    if (chart) chart->CaculateMidi();
    singer.InitSoundFont(chart, true);
}

void CharacterTestSimulatorGameController::LoadCharacterVoices(const Song& song) {
    PianoSoundController* voices = PianoSoundController::Instance();
    // Lanes index the list from 0, and the player outlives the scene: a previous test's voices go.
    voices->customInstruments.clear();
    int loaded = 0;
    for (const std::string& path : currentCharacter.voices) {
        // Each path adds exactly one entry, even when it is empty or fails to load. If the second
        // of three clips is missing, slot 1 holds Instrument1 and slot 2 still holds the third
        // clip; skipping the gap would shift the later lanes onto the wrong voices.
        engine::audio::AudioClipPtr clip;
        if (!path.empty()) clip = engine::res::Resources::Load<engine::audio::AudioClip>(path);
        if (clip)
            ++loaded;
        else
            clip = voices->Instrument1;
        voices->customInstruments.push_back(std::move(clip));
    }
    const std::vector<std::int32_t>& offsets = currentCharacter.GetInstOffsets(song.id);
    voices->SetInstOffsets(std::vector<int>(offsets.begin(), offsets.end()));
    ENGINE_LOG_INFO("character test: '{}' sings with {} voice clips of {} (lane roots {} {} {} {})",
                    currentCharacter.characterID, loaded, currentCharacter.voices.size(),
                    voices->InstOffsets[0], voices->InstOffsets[1], voices->InstOffsets[2],
                    voices->InstOffsets[3]);
}

// ---------------------------------------------------------------------------------------------
// Touches

std::vector<BoxBase*> CharacterTestSimulatorGameController::FindTouchableBoxes(bool holdMode,
                                                                               bool touchedOnly,
                                                                               int touchIndex) const {
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return game::FindTouchableBoxes(*this, TOUCH_RULES, holdMode, touchedOnly, touchIndex);
}

// The shared touch code gets its two decisions from here, which boxes may be taken and what a jump
// does. Its result tells whether the search for a note to wait at should run.
void CharacterTestSimulatorGameController::HandleTouch() {
    const auto find = [this](bool holdMode, bool touchedOnly, int finger) {
        return FindTouchableBoxes(holdMode, touchedOnly, finger);
    };
    if (RunCharacterTestTouches(*this, find, [this](BoxBase& box) { JumpToBox(box); }))
        PauseAtUntouchedNotes();
}

// The margin of 0 lets a tap jump however close the note is, as long as it is not due yet. The
// play clock moves by the same number of seconds as the song; moving one alone would part the
// notes from the music.
void CharacterTestSimulatorGameController::JumpToBox(const BoxBase& box) {
    // The notes' clock follows the song clock, so the boxes stay where their times put them.
    if (const float jumped = JumpSongToBox(musicController.Get(), box, 0.0f); jumped > 0.0f)
        MovePlayClock(jumped);
}

void CharacterTestSimulatorGameController::TouchBox(BoxBase& box, bool /*flag*/, engine::Vec3 containerPoint,
                                                    engine::Vec2 /*worldPoint*/) {
    // Taken before touchedBox runs, so the last touched object can be recorded without reading the
    // box again afterwards.
    engine::Ref<engine::GameObject> object(box.gameObject());
    if (!box.isOpponent) {
        engine::Transform* line = GetPerfectArea(box.isNoteDownToUp);
        const float lineY = line ? line->position().y : 0.0f;
        engine::GameObject* container = boxsContainer.Get();
        // The first argument is the signed distance from box to line: with the line at -3.0 and
        // the box at -2.5 it is -0.5. A missing line counts as height 0, and a missing container
        // falls back to the height passed in.
        box.touchedBox(lineY - box.transform()->position().y,
                       container ? container->transform()->localPosition().y : containerPoint.y);
    }
    lastTouchedBoxObject = object;
    // This is how a tap restarts a waiting song. It comes after the hit, so the note is already
    // dealt with when the clock runs again.
    if (gameState == GameState::PAUSE_TUTORIAL) ResumeTutorial();
}

void CharacterTestSimulatorGameController::PauseAtUntouchedNotes() {
    if (BoxBase* box = NoteToWaitAt(*this, pauseLineOffset)) {
        ENGINE_LOG_DEBUG("character test: waiting at the note of {:.2f} s", box->noteStartTime);
        PauseTutorial();
    }
}

// ---------------------------------------------------------------------------------------------
// Singing

void CharacterTestSimulatorGameController::OnTouchedBox(BoxBase* box) {
    // The base handles each call first, with null and opponent boxes included; the voice answers
    // just the player's own notes.
    GameController::OnTouchedBox(box);
    if (!box || box->isOpponent) return;
    PianoSoundController::Instance()->PlaySound(box->boxBaseData, character.Get(), box->lane);
    ENGINE_LOG_DEBUG("character test: '{}' sings the note of {:.2f} s (key {}, lane {})",
                     currentCharacter.characterID, box->noteStartTime, box->boxBaseData.midi, box->lane);
}

// The note's sound is made in OnTouchedBox, so a successful hit has nothing more to do here.
void CharacterTestSimulatorGameController::HandleTouchSuccessNote(BoxBase& /*box*/) {}

// ---------------------------------------------------------------------------------------------
// Misses, pause, camera, ticks and coins

void CharacterTestSimulatorGameController::MissNote(int /*lane*/, int /*damage*/,
                                                    const std::string& /*tag*/) {
    // The damage is ignored: a passed note breaks the combo and makes the song wait.
    combo = 0;
    PauseTutorial();
}

void CharacterTestSimulatorGameController::PauseGame() {
    // A game that is ending must keep its state; writing PAUSE over it would let a later resume
    // bring it back to life.
    if (gameState == GameState::GAME_OVER || gameState == GameState::PRE_GAME_OVER) return;
    gameState = GameState::PAUSE;
    if (MusicController* music = musicController.Get()) music->PauseMusic();
    // The character's notes are played apart from the music, so pausing the music alone would
    // leave them ringing.
    PianoSoundController::Instance()->StopSound();
}

void CharacterTestSimulatorGameController::FocusCharacter(Singer* /*character*/) {}

// Adds the player, the stage and the stage's own list to the music controller, passing over empty
// entries. Without a music controller nothing is added.
void CharacterTestSimulatorGameController::AddTick(MapData& stage) {
    MusicController* music = musicController.Get();
    if (!music) return;
    if (Singer* player = stage.myPlayer.Get()) music->Add(player->gameObject());
    music->Add(stage.gameObject());
    for (const auto& tick : stage.listTick)
        if (tick) music->Add(tick.Get());
}

int CharacterTestSimulatorGameController::ComputeCoinBonus(GameResultType result) {
    return CharacterTestCoinBonus(result);
}

// ---------------------------------------------------------------------------------------------
// Leaving

void CharacterTestSimulatorGameController::OnDestroy() {
    GameController::OnDestroy();
    // The player lives on; what this scene asked of it ends with the scene. Found, not made: at
    // shutdown it may already be gone.
    if (auto* voices = engine::FindObjectOfType<PianoSoundController>()) voices->StopAll();
}

void CharacterTestSimulatorGameController::NextLevel() {
    // Set before leaving starts, so that PauseGame does nothing while the leave routine waits.
    gameState = GameState::PRE_GAME_OVER;
    AnalyticsHub::Instance().GameEvents().LogProgressionComplete(ProgressionName(), score);
    GoToHome();
}

void CharacterTestSimulatorGameController::GoToHome() {
    BeginCharacterTestLeave();
    StartCoroutine(LeaveGameCor());
}

engine::Routine CharacterTestSimulatorGameController::LeaveGameCor() {
    // Not a coroutine itself: it hands on the shared routine, which keeps the controller through a
    // Ref rather than a bare pointer and so can tell when it has gone.
    return CharacterTestLeaveCor(engine::Ref<GameController>(this), SCENE_LEVEL_SELECT_CHARACTER_TEST());
}

} // namespace game
