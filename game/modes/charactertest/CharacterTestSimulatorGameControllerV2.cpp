/*
 * Runs the second character test on top of the base game's own loading and hit handling.
 * LoadGameCor lets the base load the song and then silences it, and SkipTime moves to the chosen
 * stretch and leaves one character in view. The swap and the raised sorting orders are recorded in
 * fields, so these steps can run again without doubling their effect. In play, hits switch the
 * vocals on and off through HandleTouchSuccessNote, while TouchBox, PauseGame and ResumeGame share
 * the PAUSE_TUTORIAL state of a song waiting at a note.
 */
#include "game/modes/charactertest/CharacterTestSimulatorGameControllerV2.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/routine/Routine.h"
#include "engine/services/Haptics.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/effects/OnTapSprite.h"
#include "game/gameplay/events/DataEventHandler.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/modes/charactertest/CharacterTestLeaving.h"
#include "game/modes/charactertest/CharacterTestTouches.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/songs/LevelController.h"
#include "game/songs/NoteMappingData.h"

namespace game {
namespace {
// Taps take the notes in the order they were made; a held finger keeps the plain long notes only.
constexpr TouchableBoxRules TOUCH_RULES{false, false};

// Raises a character above the stage's art, remembering its order once.
void Raise(Singer& singer, std::map<std::string, int>& saved) {
    const std::string& name = singer.gameObject()->name;
    // The saved name doubles as the mark that the character was raised. An order of 3 becomes 53,
    // and a second call leaves it at 53 instead of 103. ShowCharacterAlone relies on this when the
    // player is also listed in myPlayers.
    if (saved.contains(name)) return;
    saved.emplace(name, singer.GetSortingOrder());
    singer.SetSortingOrder(singer.GetSortingOrder() + 50);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Loading and the character alone

void CharacterTestSimulatorGameControllerV2::StartIntroAnimations() {
    ClearAnimationLists();
    // The stage keeps its own characters: the player's skins would dress the wrong side after the swap.
    if (MapData* stage = mapData.Get()) stage->isAllowChangeCharacter = false;
}

engine::Routine CharacterTestSimulatorGameControllerV2::LoadGameCor(Song song) {
    // The changes below must follow the base's loading, which sets up what they alter. The stage
    // is fetched after the wait because it may have gone meanwhile.
    co_await GameController::LoadGameCor(song);
    MapData* stage = mapData.Get();
    if (!stage) co_return;
    // Every note takes the default look.
    if (stage->noteMappingData) stage->noteMappingData->listNotePrefab.clear();
    for (const auto& ref : OnTapSprite::All())
        if (OnTapSprite* sprite = ref.Get()) sprite->gameObject()->SetActive(false);
    // The flag of SetVolume picks the track, true for the vocals and false for the music. Both
    // start silent, and HandleTouchSuccessNote later raises the vocals alone.
    SetVocalVolume(0.0f);
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(false, 0.0f);
    stage->isShowOpNote = false;
}

void CharacterTestSimulatorGameControllerV2::SwapOnce() {
    // Both ApplyCharacterSwap and ShowCharacterAlone come through here; a second swap would put
    // the characters back on their first sides.
    if (charactersSwapped) return;
    if (LevelController* level = LevelController::ins()) level->isSwapCharacter = true;
    if (MapData* stage = mapData.Get()) stage->SwapCharacter();
    charactersSwapped = true;
}

void CharacterTestSimulatorGameControllerV2::ApplyCharacterSwap(const Song& /*song*/) {
    SwapOnce();
}

void CharacterTestSimulatorGameControllerV2::ShowCharacterAlone() {
    // Set here as well, because SwapOnce returns before touching this flag when the swap is
    // already done.
    if (LevelController* level = LevelController::ins()) level->isSwapCharacter = true;
    SwapOnce();
    MapData* stage = mapData.Get();
    // Read after the swap, since the swap can change which character is the player's.
    Singer* player = stage ? stage->myPlayer.Get() : nullptr;
    if (!player) {
        ENGINE_LOG_WARN("character test V2: the stage has no player character to show");
        return;
    }
    Raise(*player, savedSortingOrders);
    for (const auto& ref : stage->myPlayers)
        if (Singer* other = ref.Get(); other && other->gameObject()->activeInHierarchy())
            Raise(*other, savedSortingOrders);
    engine::GameObject* body = player->gameObject();
    body->SetActive(true);
    // The character must leave the stage before the stage is switched off below, or it would be
    // hidden along with its parent.
    if (engine::GameObject* backdrop = defaultMapObject.Get())
        body->transform()->SetParent(backdrop->transform(), true);
    body->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    // A character too small to see gets half its selection scale: a selection scale of 0.8 gives
    // 0.4. A scale of exactly 0.1 or more is kept. The test reads the signed x, so a mirrored
    // character at -1 is resized too.
    if (body->transform()->localScale().x < 0.1f) {
        const float scale = player->characterSelectionScale * 0.5f;
        body->transform()->SetLocalScale({scale, scale, scale});
    }
    stage->gameObject()->SetActive(false);
    LockFocusCharacter();
}

void CharacterTestSimulatorGameControllerV2::SkipTime(float seconds) {
    // The base moves the song first, then the scene is cleared for the character. Another skip is
    // harmless to the swap and the sorting orders, which are both guarded against repeats.
    GameController::SkipTime(seconds);
    ShowCharacterAlone();
    // The stage's chart events would bring back characters, zooms and animations that the test
    // leaves out.
    ENGINE_LOG_INFO("Disable EventHandler");
    DataEventHandler::ins.Reset();
    Qiv::EventHandler::ins.Reset();
}

// The template is ignored, so the tap area keeps its present look.
void CharacterTestSimulatorGameControllerV2::ChangeTapArea(engine::GameObject* /*templ*/) {}

TextScoreBonusEffect* CharacterTestSimulatorGameControllerV2::SpawnScoreTextEffect() {
    TextScoreBonusEffect* effect = GameController::SpawnScoreTextEffect();
    // The stage is hidden while the character stands alone, so the text goes under the backdrop as
    // the character does. Without a backdrop it stays where the base put it.
    if (effect)
        if (engine::GameObject* backdrop = defaultMapObject.Get())
            effect->transform()->SetParent(backdrop->transform(), true);
    return effect;
}

void CharacterTestSimulatorGameControllerV2::FocusCharacter(Singer* /*character*/) {}

int CharacterTestSimulatorGameControllerV2::ComputeCoinBonus(GameResultType result) {
    return CharacterTestCoinBonus(result);
}

// ---------------------------------------------------------------------------------------------
// Touches

std::vector<BoxBase*> CharacterTestSimulatorGameControllerV2::FindTouchableBoxes(bool holdMode,
                                                                                 bool touchedOnly,
                                                                                 int touchIndex) const {
    return game::FindTouchableBoxes(*this, TOUCH_RULES, holdMode, touchedOnly, touchIndex);
}

// Touches are handled before the search for a note to wait at, so a note hit in this call no
// longer counts as untouched and does not stop the song.
void CharacterTestSimulatorGameControllerV2::HandleTouch() {
    const auto find = [this](bool holdMode, bool touchedOnly, int finger) {
        return FindTouchableBoxes(holdMode, touchedOnly, finger);
    };
    if (RunCharacterTestTouches(*this, find, [this](BoxBase& box) { JumpToBox(box); }))
        PauseAtUntouchedNotes();
}

void CharacterTestSimulatorGameControllerV2::JumpToBox(const BoxBase& box) {
    // A tap just before the note is an ordinary early hit: the song keeps its time.
    if (const float jumped =
            JumpSongToBox(musicController.Get(), box, GameConfig::CHARACTER_TEST_EARLY_TAP_MARGIN);
        jumped > 0.0f)
        MovePlayClock(jumped);
}

void CharacterTestSimulatorGameControllerV2::TouchBox(BoxBase& box, bool flag, engine::Vec3 containerPoint,
                                                      engine::Vec2 worldPoint) {
    // Remembered before the base runs, because the base may mark the box. Comparing the two values
    // logs a note once, when it changes from untouched to touched.
    const bool wasTouched = box.isTouched;
    GameController::TouchBox(box, flag, containerPoint, worldPoint);
    if (!wasTouched && box.isTouched)
        ENGINE_LOG_DEBUG("character test V2: hit the note of {:.2f} s", box.noteStartTime);
    // The clock restarts after the base has handled the box, whether or not that touch counted as
    // a hit.
    if (gameState == GameState::PAUSE_TUTORIAL) ResumeTutorial();
}

void CharacterTestSimulatorGameControllerV2::PauseAtUntouchedNotes() {
    if (BoxBase* box = NoteToWaitAt(*this, GameConfig::CHARACTER_TEST_TUTORIAL_LINE_OFFSET)) {
        ENGINE_LOG_DEBUG("character test V2: waiting at the note of {:.2f} s (y {:.2f}, line {:.2f})",
                         box->noteStartTime, box->transform()->position().y,
                         PerfectLineY(box->isNoteDownToUp));
        PauseTutorial();
    }
}

void CharacterTestSimulatorGameControllerV2::TruePressButton(bool isOpponent) {
    // The pulse is for the player's own notes; the focus timer restarts for both sides.
    if (!isOpponent) engine::services::Haptics::Pulse(engine::services::HapticPulse::MEDIUM_IMPACT);
    focusElapsed = 0.0f;
}

// An empty tap plays the lane's touch animation and does nothing else, so it costs the player
// nothing.
void CharacterTestSimulatorGameControllerV2::MissPressButton(int lane, bool downToUp) {
    PlayTouchAnim(lane, downToUp);
}

// ---------------------------------------------------------------------------------------------
// Vocals

void CharacterTestSimulatorGameControllerV2::SetVocalVolume(float volume) {
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(true, volume);
}

void CharacterTestSimulatorGameControllerV2::HandleTouchSuccessNote(BoxBase& box) {
    if (!box.isOpponent) {
        // A note at 10.0 s with a length of 0.5 s sets this to 10.5. An opponent note at 12.0 s
        // then leaves a gap of 1.5 s, and the vocals go silent if that is more than the mute time.
        // After a shorter gap they stay on, so they do not cut out between close phrases. Before
        // the first hit the end is 0, so the gap is the opponent note's own start time.
        lastPlayerNoteEnd = box.noteStartTime + box.midiLengthNote;
        SetVocalVolume(1.0f);
    } else if (box.noteStartTime - lastPlayerNoteEnd > GameConfig::CHARACTER_TEST_VOICE_MUTE_TIME) {
        SetVocalVolume(0.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Pause

void CharacterTestSimulatorGameControllerV2::PauseGame() {
    if (gameState == GameState::GAME_OVER || gameState == GameState::PRE_GAME_OVER) return;
    // A second pause must not save PAUSE as the state to return to. If the song waits at a note
    // and is paused twice, PAUSE_TUTORIAL is still the one remembered.
    if (gameState != GameState::PAUSE) stateBeforePause = gameState;
    gameState = GameState::PAUSE;
    if (MusicController* music = musicController.Get()) music->PauseMusic();
}

void CharacterTestSimulatorGameControllerV2::ResumeGame() {
    // A song waiting at a note is started by a tap through TouchBox, not by a resume.
    if (gameState == GameState::PAUSE_TUTORIAL) return;
    // A pause taken while the song waited at a note goes back to waiting.
    if (gameState == GameState::PAUSE && stateBeforePause == GameState::PAUSE_TUTORIAL) {
        // The base's resume is skipped, so the music stays stopped until the awaited tap.
        gameState = GameState::PAUSE_TUTORIAL;
        return;
    }
    GameController::ResumeGame();
}

// ---------------------------------------------------------------------------------------------
// Leaving

void CharacterTestSimulatorGameControllerV2::GoToHome() {
    BeginCharacterTestLeave();
    StartCoroutine(LeaveGameCor());
}

engine::Routine CharacterTestSimulatorGameControllerV2::LeaveGameCor() {
    // Shares the first test's routine; the song list it returns to is the one difference.
    return CharacterTestLeaveCor(engine::Ref<GameController>(this),
                                 SceneNames::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2);
}

} // namespace game
