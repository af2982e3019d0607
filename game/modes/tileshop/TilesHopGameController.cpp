// TilesHopGameController
//   Frame      Update (the opponent's due notes, the end of the song), LateUpdate
//   Loading    LoadGameCor (stage scale and mask, speed, side, swap), InitBoxPools, OnLevelLoaded,
//              StartIntroAnimations
//   Play       ResumeStageMedia, PauseGame, Revival, PreGameOver, SkipTime, MissPressButton (falls)
//   Focus      OnBoxTriggerPrefectLine (notes), FocusObject
//   Results    ApplyDifficultyConfig, ComputeCoinBonus, GoToHome (LeaveGameCor)

#include "game/modes/tileshop/TilesHopGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/phys/PhysicsLayers.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/SceneNames.h"
#include "game/gameplay/PreGameOverController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/gameplay/lucky/LuckyItem.h"
#include "game/modes/tileshop/Player.h"
#include "game/modes/tileshop/TilesHopGameManager.h"
#include "game/modes/tileshop/TilesHopMusicController.h"
#include "game/online/LocalVideoPlayer.h"
#include "game/online/StageVideoPlayer.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"
#include "game/songs/TilesHopTuning.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::TilesHop {

namespace {
// A note is a hold for the singing when it lasts more than two hold steps.
bool IsSungAsHold(const SectionNoteData& note) {
    return note.length > 2.0f * TilesHopTuning::HOLD_STEP;
}
} // namespace

TilesHopMusicController* TilesHopGameController::Music() const {
    return dynamic_cast<TilesHopMusicController*>(musicController.Get());
}

void TilesHopGameController::Start() {
    LevelController::Instance()->SetGameMode(GameMode::TilesHopFreePlay);
    GameController::Start();
}

// ---------------------------------------------------------------------------------------------
// Frame

void TilesHopGameController::Update() {
    if (gameState != GameState::PLAYING) return;
    MusicController* music = musicController.Get();
    if (!music) return;
    // No notes scroll here: the notes' clock only keeps the base's lead-in at none; the playing
    // clock runs as the base's does.
    currentTimeMusic += engine::Time::deltaTime();
    // Both clocks take the music's position plus timeMoving, while the note lookup below goes by
    // the music's position alone. With the music at 20.0 s and timeMoving at 1.5, they read 21.5
    // and the lookup uses 20.0.
    playTime = songTime = music->GetCurrentTimePlay() + timeMoving;
    // The end is tested before the notes: in the frame the song ends the ball is sent off and no
    // further note is sung.
    if (music->CheckEndSong()) {
        EndSong();
        if (Player* ball = player.Get()) ball->StopMoving();
        return;
    }
    SectionNoteData* note = GetOpNoteByTime(music->GetCurrentTimePlay(), isMustHit);
    if (!note) return;
    SingNote(*note, 0);
    TruePressButton(true);
    OnBoxTriggerPrefectLine(*note);
}

void TilesHopGameController::LateUpdate() {
    // The arrow keys steer the ball here: they must not press the lanes of a falling-note scene.
    engine::input::Input::ClearLaneTouchPositions();
}

// ---------------------------------------------------------------------------------------------
// Loading

engine::Routine TilesHopGameController::LoadGameCor(Song song) {
    // The base load must finish first, since the stage it brings is what the rest works on. When
    // there is no stage or isLoadDone is false, nothing below runs and isStartZoomDone is not set
    // here.
    co_await GameController::LoadGameCor(song);
    MapData* stage = mapData.Get();
    if (!stage || !isLoadDone) co_return;
    engine::Transform* t = stage->transform();
    // Multiplies the scale the stage came with: 1.0 becomes 1.3 and 0.5 becomes 0.65. A second
    // pass over the same stage would enlarge it again.
    t->SetLocalScale(t->localScale() * STAGE_SCALE);
    // The order matters: the stage's sprites are masked first, then the videos are taken out of
    // the mask again. The other way round the window would cut the videos too.
    MaskStage();
    ArrangeStageVideos();
    // The stage may bring its own receptors: none of them belongs over the track.
    for (engine::GameObject* row : {tTapArea.Get(), gDefaultTapArea.Get()})
        if (row) row->SetActive(false);
    if (Player* ball = player.Get()) ball->ChangeSpeed();
    isMustHit = true;
    // The sides are swapped only when the two flags differ. With both true or both false the chart
    // already stands the way it is wanted, and a swap would turn it round.
    if (LevelController::Instance()->isSwapCharacter != isDataSwap)
        if (TilesHopMusicController* music = Music())
            if (TilesHopLevelData* tiles = music->TilesData()) tiles->SwapData();
    isStartZoomDone = true;
}

void TilesHopGameController::MaskStage() {
    MapData* stage = mapData.Get();
    if (!stage || !stageMask) return;
    for (auto* sprite : stage->gameObject()->GetComponentsInChildren<engine::gfx::SpriteRenderer>(true))
        sprite->maskInteraction = engine::gfx::SpriteMaskInteraction::VISIBLE_INSIDE_MASK;
}

void TilesHopGameController::ArrangeStageVideos() {
    MapData* stage = mapData.Get();
    if (!stage) return;
    std::vector<engine::GameObject*> videos;
    auto add = [&videos](engine::GameObject* object) {
        if (object && std::find(videos.begin(), videos.end(), object) == videos.end())
            videos.push_back(object);
    };
    add(stage->videoPlayer.Get());
    for (auto* video : stage->gameObject()->GetComponentsInChildren<StageVideoPlayer>(true))
        add(video->gameObject());
    for (auto* clip : stage->gameObject()->GetComponentsInChildren<LocalVideoPlayer>(true))
        add(clip->gameObject());
    const int layer = engine::phys::PhysicsLayers::NameToLayer(STAGE_VIDEO_LAYER);
    auto place = [layer](engine::GameObject* object) {
        object->layer = layer;
        // A video fills the view behind the track: the stage's window does not cut it.
        if (auto* sprite = object->GetComponent<engine::gfx::SpriteRenderer>())
            sprite->maskInteraction = engine::gfx::SpriteMaskInteraction::NONE;
    };
    for (engine::GameObject* video : videos) {
        place(video);
        for (engine::Transform* child : video->transform()->children()) place(child->gameObject());
    }
    if (!videos.empty())
        ENGINE_LOG_INFO("tile hop: {} stage video(s) on the layer {}", videos.size(), STAGE_VIDEO_LAYER);
}

void TilesHopGameController::InitBoxPools() {
    // The pool's callback holds a Ref and tests it, because the pool is shared and a copy may be
    // made after this controller is gone.
    engine::Ref<GameController> self(this);
    textTouchEffPool = std::make_shared<SceneObjectPool>([self](engine::GameObject* created) {
        if (!self) return;
        created->transform()->SetPosition(self->scoreTextPosition);
        created->transform()->SetLocalScale(self->scoreTextScale);
    });
    MapData* stage = mapData.Get();
    engine::GameObject* text =
        stage && stage->textScoreBonusEffect ? stage->textScoreBonusEffect.Get() : nullptr;
    if (!text && defaultTextScoreBonusEffect) text = defaultTextScoreBonusEffect->gameObject();
    MusicController* music = musicController.Get();
    const int count = music ? music->GetMaxNoteByTag("", -1, 1.0f) : 2;
    if (text && stage) StartCoroutine(textTouchEffPool->PreCache(text, stage->transform(), count));
}

void TilesHopGameController::OnLevelLoaded() {
    GameController::OnLevelLoaded();
    IgnoreNoteGenerationEvents();
}

void TilesHopGameController::StartIntroAnimations() {
    // No intro, end or lose sequence plays over the track.
    introAnimations = std::vector<engine::Ref<engine::GameObject>>{};
    if (MapData* stage = mapData.Get()) {
        stage->listStartAnimation.clear();
        stage->listEndAnimation.clear();
        stage->listLoseAnimation.clear();
    }
}

void TilesHopGameController::OnScreenSizeChange(float oldSize, float newSize) {
    engine::GameObject* stage = background.Get();
    if (!stage || !(oldSize > 0)) return;
    // Scale and position change by the same ratio, so the stage keeps its place in the view. From
    // size 10 to 12 the ratio is 1.2: a scale of 1.3 becomes 1.56 and a local x of 5 becomes 6.
    const float ratio = newSize / oldSize;
    engine::Transform* t = stage->transform();
    t->SetLocalScale(t->localScale() * ratio);
    t->SetLocalPosition(t->localPosition() * ratio);
}

// ---------------------------------------------------------------------------------------------
// Play

void TilesHopGameController::ResumeStageMedia() {
    GameController::ResumeStageMedia();
    // StartGame drops a start that is still waiting, so resuming twice in a row leaves one start
    // pending.
    if (TilesHopGameManager* m = manager.Get()) m->StartGame();
}

// The ball goes back to the platform it last left, and the song with it, so play resumes from a
// platform and not from the middle of a hop.
void TilesHopGameController::PauseGame() {
    GameController::PauseGame();
    if (Player* ball = player.Get()) ball->Revive();
}

void TilesHopGameController::Revival(bool halfHealth) {
    GameController::Revival(halfHealth);
    if (Player* ball = player.Get()) ball->Revive();
}

void TilesHopGameController::PreGameOver() {
    GameController::PreGameOver();
    if (Player* ball = player.Get()) ball->StopMoving();
}

// The music is moved first and the notes then skip to the same moment, so sound and chart stay
// together: at 12 s a skip of 5 sends both to 17.
void TilesHopGameController::SkipTime(float seconds) {
    MusicController* music = musicController.Get();
    if (!music) return;
    const float newTime = music->GetCurrentTimePlay() + seconds;
    music->SetTimePlayMusic(newTime);
    music->SkipNoteToTime(newTime);
    // Walks the triggers' own moments up to the new time rather than stepping by the frame time:
    // a skip made while no time passes (a paused game, the load) still ends.
    ReplayTimedTriggers(newTime, false);
}

void TilesHopGameController::MissPressButton(int lane, bool /*downToUp*/) {
    // The reason is recorded before the two early exits, so it is set even for a fall that costs
    // no health.
    if (PreGameOverController* replay = PreGameOverController::Instance.Get())
        replay->gameOverReason = GameOverReason::WRONG_NOTE;
    if (ScoreMultiplierState::isGhostTapBoost) return;
    if (LuckyItemManager* lucky = LuckyItemManager::ins.Get(); lucky && lucky->IsNotLoseHpWhenTouchWrong())
        return;
    // The miss damage is used when it is above zero, otherwise the wrong-note damage. Either is
    // cut towards zero to whole points: 4.7 takes 4.
    const int damage = damageReceivedWhenMissNote > 0
                           ? static_cast<int>(std::trunc(damageReceivedWhenMissNote))
                           : static_cast<int>(std::trunc(damageReceivedWhenPressWrongNote));
    ApplyMissDamage(lane, damage, "");
}

void TilesHopGameController::ApplyDifficultyConfig(int difficulty) {
    GameController::ApplyDifficultyConfig(difficulty);
    // Written after the base has applied the difficulty, so a fall costs the same whichever one is
    // chosen.
    damageReceivedWhenMissNote = static_cast<float>(GameConfig::DEFAULT_HP_DECREASE);
}

int TilesHopGameController::ComputeCoinBonus(GameResultType result) {
    if (result != GameResultType::WIN) return 0;
    LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song) return 0;
    const int bonus = song->GetCoinBonus(level->gameDifficultMode);
    // A bonus of -1 marks a song with none of its own and is replaced by the mode's default; 0 is
    // a real value and pays nothing.
    return bonus == -1 ? GameConfig::NUM_COIN_BONUS_END_SONG_TILES_HOP : bonus;
}

// ---------------------------------------------------------------------------------------------
// Singing and focus

void TilesHopGameController::SingNote(const SectionNoteData& note, int side) {
    // The length is tested on the piece passed in. For a long hold cut in four, the first tile has
    // isHoldPiece false and starts the singing, the second and third do nothing, and the fourth,
    // with isLastHoldPiece set, ends it.
    if (!IsSungAsHold(note)) {
        PlayCharacterSing(note.lane, side);
        return;
    }
    if (!note.isHoldPiece)
        PlayCharacterSingLongStart(note.lane, side);
    else if (note.isLastHoldPiece)
        PlayCharacterSingLongEnd(note.lane, side);
}

namespace {
Singer* SideSinger(MapData* stage, int side) {
    if (!stage) return nullptr;
    // Side 1 is the player's singer and any other number the opponent's. The result may be null,
    // which makes the four calls below do nothing.
    return side == 1 ? stage->myPlayer.Get() : stage->opPlayer.Get();
}
} // namespace

void TilesHopGameController::PlayCharacterSing(int lane, int side) {
    if (Singer* singer = SideSinger(mapData.Get(), side)) singer->Sing(lane);
}

void TilesHopGameController::PlayCharacterSingLongStart(int lane, int side) {
    if (Singer* singer = SideSinger(mapData.Get(), side)) singer->SingLongStart(lane);
}

void TilesHopGameController::PlayCharacterSingLongEnd(int lane, int side) {
    if (Singer* singer = SideSinger(mapData.Get(), side)) singer->SingLongEnd(lane);
}

void TilesHopGameController::PlayCharacterMiss(int lane, int side) {
    if (Singer* singer = SideSinger(mapData.Get(), side)) singer->MissNote(lane);
}

void TilesHopGameController::OnBoxTriggerPrefectLine(SectionNoteData& note) {
    if (note.isFocusHandled) return;
    const float now = static_cast<float>(engine::Time::time());
    const float gap = GameConfig::MIN_TIME_CHANGE_FOCUS;
    if (!note.previousNote) {
        // The opening note ignores the gap and takes the side of the note after it: an opponent
        // note followed by a player note opens on the player.
        FocusSide(note.nextNote ? *note.nextNote : note);
    } else if (note.nextNote && note.nextNote->mustHitSection != note.mustHitSection &&
               now - lastFocusChangeTime > gap) {
        // The side changes with the next note, so the focus turns one note early and is there when
        // that note comes.
        FocusSide(*note.nextNote);
    } else if (isFocusOnOpponent != !note.mustHitSection && now - lastFocusChangeTime > gap) {
        // Catches up when the focus is on the other side from this note, for instance after a turn
        // was refused for falling within the gap.
        FocusSide(note);
    }
    // Set even when no case applied, so a note that comes round again, as after a revive, does not
    // ask for the focus a second time.
    note.isFocusHandled = true;
}

void TilesHopGameController::FocusSide(const SectionNoteData& note) {
    isFocusOnOpponent = !note.mustHitSection;
    if (MapData* stage = mapData.Get()) {
        SingerList side = note.mustHitSection ? stage->GetMyPlayer(note.tag) : stage->GetOpPlayer(note.tag);
        if (!side.empty()) FocusCharacter(side.front());
    }
    // The time is stamped even when the stage has no singer for the note's tag, so the gap also
    // runs from such a turn.
    lastFocusChangeTime = static_cast<float>(engine::Time::time());
}

// Left empty so that a request to focus an object moves nothing in this mode.
void TilesHopGameController::FocusObject(engine::GameObject* /*object*/) {}

SectionNoteData* TilesHopGameController::GetNextNote(bool side) {
    TilesHopMusicController* music = Music();
    return music ? music->GetNextNote(side) : nullptr;
}

const SectionNoteData* TilesHopGameController::GetNextNoteTemp(bool side) const {
    TilesHopMusicController* music = Music();
    return music ? music->GetNextNoteTemp(side) : nullptr;
}

SectionNoteData* TilesHopGameController::GetOpNoteByTime(float time, bool side) {
    TilesHopMusicController* music = Music();
    return music ? music->GetOpNoteByTime(time, side) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Leaving

void TilesHopGameController::GoToHome() {
    StartCoroutine(LeaveGameCor());
}

engine::Routine TilesHopGameController::LeaveGameCor() {
    AudioManager2::Instance()->StopBGM();
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    std::string target = SceneNames::SCENE_LEVEL_SELECT_TILES_HOP;
    // A menu scene that is not registered must not leave the player stuck in the game.
    if (!engine::SceneManager::IsRegistered(target)) target = SCENE_HOME;
    // The load may be called after this routine has ended, so it checks that the controller still
    // exists.
    engine::Ref<TilesHopGameController> self(this);
    auto load = [self, target] {
        if (self) self->ChangeScene(target);
    };
    // When no ad was shown the first callback changes the scene; when one was, it leaves that to
    // the second.
    AdsManager::Instance().ShowAdsAndLoading(
        true,
        [load](bool shown) {
            if (!shown) load();
        },
        load);
}

} // namespace game::TilesHop
