#include "game/modes/charactertest/CharacterTestSimulatorGameControllerV2.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/services/Haptics.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/AutoPlaySkill.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/effects/OnTapSprite.h"
#include "game/gameplay/events/DataEventHandler.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/presentation/TextScoreBonusEffect.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/songs/LevelController.h"
#include "game/songs/NoteMappingData.h"

#include <algorithm>

namespace game {
namespace {
BoxBase* BoxOf(const engine::Ref<engine::GameObject>& handle) {
    engine::GameObject* object = handle.Get();
    if (!object || !object->activeInHierarchy()) return nullptr;
    return object->GetComponent<BoxBase>();
}

// Raises a character above the stage's art, remembering its order once.
void Raise(Singer& singer, std::map<std::string, int>& saved) {
    const std::string& name = singer.gameObject()->name;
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
    co_await GameController::LoadGameCor(song);
    MapData* stage = mapData.Get();
    if (!stage) co_return;
    // Every note takes the default look.
    if (stage->noteMappingData) stage->noteMappingData->listNotePrefab.clear();
    for (const auto& ref : OnTapSprite::All())
        if (OnTapSprite* sprite = ref.Get()) sprite->gameObject()->SetActive(false);
    SetVocalVolume(0.0f);
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(false, 0.0f);
    stage->isShowOpNote = false;
}

void CharacterTestSimulatorGameControllerV2::SwapOnce() {
    if (charactersSwapped) return;
    if (LevelController* level = LevelController::ins()) level->isSwapCharacter = true;
    if (MapData* stage = mapData.Get()) stage->SwapCharacter();
    charactersSwapped = true;
}

void CharacterTestSimulatorGameControllerV2::ApplyCharacterSwap(const Song& /*song*/) {
    SwapOnce();
}

void CharacterTestSimulatorGameControllerV2::ShowCharacterAlone() {
    if (LevelController* level = LevelController::ins()) level->isSwapCharacter = true;
    SwapOnce();
    MapData* stage = mapData.Get();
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
    if (engine::GameObject* backdrop = defaultMapObject.Get())
        body->transform()->SetParent(backdrop->transform(), true);
    body->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    if (body->transform()->localScale().x < 0.1f) {
        const float scale = player->characterSelectionScale * 0.5f;
        body->transform()->SetLocalScale({scale, scale, scale});
    }
    stage->gameObject()->SetActive(false);
    LockFocusCharacter();
}

void CharacterTestSimulatorGameControllerV2::SkipTime(float seconds) {
    GameController::SkipTime(seconds);
    ShowCharacterAlone();
    // The stage's chart events would bring back characters, zooms and animations that the test
    // leaves out.
    ENGINE_LOG_INFO("Disable EventHandler");
    DataEventHandler::ins.Reset();
    Qiv::EventHandler::ins.Reset();
}

void CharacterTestSimulatorGameControllerV2::ChangeTapArea(engine::GameObject* /*templ*/) {}

TextScoreBonusEffect* CharacterTestSimulatorGameControllerV2::SpawnScoreTextEffect() {
    TextScoreBonusEffect* effect = GameController::SpawnScoreTextEffect();
    if (effect)
        if (engine::GameObject* backdrop = defaultMapObject.Get())
            effect->transform()->SetParent(backdrop->transform(), true);
    return effect;
}

void CharacterTestSimulatorGameControllerV2::FocusCharacter(Singer* /*character*/) {}

int CharacterTestSimulatorGameControllerV2::ComputeCoinBonus(GameResultType result) {
    if (result != GameResultType::WIN) return 0;
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song) return 0;
    const int bonus = song->GetCoinBonus(level->gameDifficultMode);
    return bonus == -1 ? GameConfig::NUM_COIN_BONUS_END_SONG_CHARACTER_TEST : bonus;
}

// ---------------------------------------------------------------------------------------------
// Touches

std::vector<BoxBase*> CharacterTestSimulatorGameControllerV2::FindTouchableBoxes(bool holdMode,
                                                                                 bool touchedOnly,
                                                                                 int touchIndex) const {
    std::vector<BoxBase*> result;
    const auto indexFits = [touchIndex](const BoxBase& box) {
        return box.touchIndex == -1 || box.touchIndex == touchIndex;
    };
    const auto scanShort = [&](const SceneObjectPool* pool) {
        if (!pool) return;
        for (const auto& handle : pool->activeObjects())
            if (BoxBase* box = BoxOf(handle);
                box && !box->isOpponent && box->isTouched == touchedOnly && indexFits(*box))
                result.push_back(box);
    };
    if (!holdMode) {
        scanShort(boxSquarePool.get());
        for (const auto& [tag, pool] : specialBoxPoolHash) scanShort(pool.get());
    }
    if (const SceneObjectPool* pool = boxSquareLongPool.get())
        for (const auto& handle : pool->activeObjects()) {
            BoxBase* box = BoxOf(handle);
            if (!box || box->isOpponent || box->IsTouchEnd() || !indexFits(*box)) continue;
            if (touchedOnly && !box->isTouched) continue;
            result.push_back(box);
        }
    std::stable_sort(result.begin(), result.end(),
                     [](const BoxBase* a, const BoxBase* b) { return a->boxID < b->boxID; });
    return result;
}

void CharacterTestSimulatorGameControllerV2::HandleTouch() {
    const std::vector<engine::input::Touch>& touches = engine::input::Input::touches();
    engine::gfx::Camera* camera = mainCamera.Get();
    if (touches.empty() || !camera) {
        heldBoxes.clear();
    } else {
        for (std::size_t i = 0; i < touches.size(); ++i) {
            const engine::input::Touch& touch = touches[i];
            const int finger = static_cast<int>(i);
            // A touch that began on the UI (the pause button) belongs to the UI.
            if (engine::ui::EventSystem::IsTouchTaken(touch.fingerId)) continue;
            const engine::Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
            switch (touch.phase) {
            case engine::input::TouchPhase::Began: {
                const std::vector<BoxBase*> boxes = FindTouchableBoxes(false, false, finger);
                if (boxes.empty()) break;
                BoxBase* first = boxes.front();
                engine::Ref<BoxBase> keep(first);
                engine::GameObject* container = boxsContainer.Get();
                const engine::Vec3 local =
                    container ? container->transform()->localPosition() : engine::Vec3{world.x, world.y, 0};
                TouchBox(*first, false, local, {world.x, world.y});
                if (!keep) break;
                heldBoxes.emplace_back(first->gameObject());
                first->touchIndex = finger;
                JumpToBox(*first);
                break;
            }
            case engine::input::TouchPhase::Moved:
            case engine::input::TouchPhase::Stationary:
                for (BoxBase* box : FindTouchableBoxes(true, false, finger))
                    UpdateLongBoxHold(*box, finger, world);
                break;
            case engine::input::TouchPhase::Ended:
            case engine::input::TouchPhase::Canceled:
                for (BoxBase* box : FindTouchableBoxes(false, true, finger)) ReleaseHeldBox(box, finger);
                break;
            }
            if (gameState != GameState::PLAYING && gameState != GameState::PAUSE_TUTORIAL) return;
        }
    }
    PauseAtUntouchedNotes();
}

void CharacterTestSimulatorGameControllerV2::JumpToBox(const BoxBase& box) {
    MusicController* music = musicController.Get();
    if (!music) return;
    const float now = music->GetCurrentTimePlay();
    // A tap just before the note is an ordinary early hit: the song keeps its time.
    if (now >= box.noteStartTime - GameConfig::CHARACTER_TEST_EARLY_TAP_MARGIN) return;
    music->SetTimePlayMusic(box.noteStartTime);
    MovePlayClock(box.noteStartTime - now);
}

void CharacterTestSimulatorGameControllerV2::TouchBox(BoxBase& box, bool flag, engine::Vec3 containerPoint,
                                                      engine::Vec2 worldPoint) {
    const bool wasTouched = box.isTouched;
    GameController::TouchBox(box, flag, containerPoint, worldPoint);
    if (!wasTouched && box.isTouched)
        ENGINE_LOG_DEBUG("character test V2: hit the note of {:.2f} s", box.noteStartTime);
    if (gameState == GameState::PAUSE_TUTORIAL) ResumeTutorial();
}

void CharacterTestSimulatorGameControllerV2::PauseAtUntouchedNotes() {
    if (gameState == GameState::PREPARING || gameState == GameState::PAUSE ||
        gameState == GameState::PAUSE_TUTORIAL)
        return;
    // Automatic play hits the notes on the line: a song stopped for it would wait for ever.
    if (GameConfig::IS_AUTO_PLAY || AutoPlaySkill::TRIGGERED_AUTO_PLAY) return;
    for (const SceneObjectPool* pool : {boxSquarePool.get(), boxSquareLongPool.get()}) {
        if (!pool) continue;
        for (const auto& handle : pool->activeObjects()) {
            BoxBase* box = BoxOf(handle);
            if (!box || box->isTouched || box->isOpponent) continue;
            if (IsBoxOverLine(*box, GameConfig::CHARACTER_TEST_TUTORIAL_LINE_OFFSET)) {
                ENGINE_LOG_DEBUG("character test V2: waiting at the note of {:.2f} s (y {:.2f}, line {:.2f})",
                                 box->noteStartTime, box->transform()->position().y,
                                 PerfectLineY(box->isNoteDownToUp));
                PauseTutorial();
                return;
            }
        }
    }
}

void CharacterTestSimulatorGameControllerV2::TruePressButton(bool isOpponent) {
    if (!isOpponent) engine::services::Haptics::Pulse(engine::services::HapticPulse::MEDIUM_IMPACT);
    focusElapsed = 0.0f;
}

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
    if (gameState != GameState::PAUSE) stateBeforePause = gameState;
    gameState = GameState::PAUSE;
    if (MusicController* music = musicController.Get()) music->PauseMusic();
}

void CharacterTestSimulatorGameControllerV2::ResumeGame() {
    if (gameState == GameState::PAUSE_TUTORIAL) return;
    // A pause taken while the song waited at a note goes back to waiting.
    if (gameState == GameState::PAUSE && stateBeforePause == GameState::PAUSE_TUTORIAL) {
        gameState = GameState::PAUSE_TUTORIAL;
        return;
    }
    GameController::ResumeGame();
}

// ---------------------------------------------------------------------------------------------
// Leaving

void CharacterTestSimulatorGameControllerV2::GoToHome() {
    AudioManager2::Instance()->StopBGM();
    SceneLoading::Instance()->StartLoading();
    AdsManager::Instance().showBannerView(false);
    StartCoroutine(LeaveGameCor());
}

engine::Routine CharacterTestSimulatorGameControllerV2::LeaveGameCor() {
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    if (LevelController* level = LevelController::ins()) level->eventId.clear();
    const std::string target = SceneNames::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2;
    engine::Ref<CharacterTestSimulatorGameControllerV2> self(this);
    AdsManager::Instance().ShowAdsAndLoading(
        true,
        [self, target](bool shown) {
            if (self && !shown) self->ChangeScene(target);
        },
        [self, target] {
            if (self) self->ChangeScene(target);
        });
}

} // namespace game
