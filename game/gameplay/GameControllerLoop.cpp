// GameController: frame loop, song time and scrolling
//   Frame      Update (frame step), AdvancePlayClock, ScheduleMusicStart, FollowTravelTime, LateUpdate,
//              FollowFocusObject, MoveBoxContainer
//   Speed      resetSpeed, GetStartSpeed, MeasureMoveDistance, RefreshMoveTime, GetSpeedRate,
//              ChangeSpeed, ChangeScrollSpeed, AddScrollSpeed, changeGameSpeed
//   Placement  RepositionBoxesToTime, GetTimingOffset
//   Seeking    SkipTime, SeekToTime, ResetSpawnRecords, ReplayTimedTriggers, MovePlayClock
//
// The notes' clock is playTime: while the music runs it is the song clock plus the travel time,
// read afresh each frame; in the lead-in before the music it counts frame time up to the moment
// the music was scheduled to start. The container stands at boxSpeed x playTime below the origin,
// so every box is (T + D - music time) x boxSpeed above the perfect line.

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/core/config/GameConfig.h"
#include "game/core/math/SaturatingAdd.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/gameplay/events/DataEventHandler.h"
#include "game/gameplay/events/TimeMusicTrigger.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>

namespace game {

// ---------------------------------------------------------------------------------------------
// Frame

void GameController::Update() {
    EnableTapSprites(gameState == GameState::PLAYING);
    // Pausing is the pause screen's.
    if (gameState == GameState::PLAYING) {
        const float dt = engine::Time::deltaTime();
        leadInRemaining -= dt;
        currentTimeMusic += dt;
        focusElapsed += dt;
        if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
            AdvancePlayClock(dt);
            GenerateNotes();
            MoveBoxContainer();
            if (MusicController* music = musicController.Get(); music && music->CheckEndSong()) EndSong();
        }
        if (focusElapsed > focusInterval)
            if (MapData* stage = mapData.Get()) {
                Singer* player = stage->myPlayer.Get();
                FocusCharacter(focusedCharacter.Get() == player ? stage->opPlayer.Get() : player);
            }
        if (gameState != GameState::PLAYING && gameState != GameState::PAUSE_TUTORIAL) return;
    } else if (gameState != GameState::PAUSE_TUTORIAL) {
        return;
    }
    if (canTouchedNote) HandleTouch();
}

void GameController::AdvancePlayClock(float dt) {
    MusicController* music = musicController.Get();
    if (!music)
        playTime += dt;
    else if (music->IsClockRunning())
        // Read afresh every frame, never summed: a long frame (cut to the longest frame time) or a
        // correction of the clock cannot leave the notes off their audio time.
        playTime = music->GetCurrentTimePlay() + timeMoving;
    else
        // The lead-in counts frame time up to the moment the music is due to start.
        playTime = std::min(playTime + dt, music->GetCurrentTimePlay() + timeMoving);
    songTime = playTime;
}

void GameController::ScheduleMusicStart() {
    MusicController* music = musicController.Get();
    if (!music) return;
    leadInRemaining = std::max(0.0f, music->GetCurrentTimePlay() + timeMoving - playTime);
    const float scale = engine::Time::timeScale();
    music->PlayMusicScheduled(scale > 0 ? leadInRemaining / scale : leadInRemaining);
}

void GameController::FollowTravelTime() {
    MusicController* music = musicController.Get();
    if (!music) return;
    if (music->IsClockRunning())
        playTime = songTime = music->GetCurrentTimePlay() + timeMoving;
    else if (gameState == GameState::PLAYING)
        ScheduleMusicStart();
}

void GameController::LateUpdate() {
    if (gameState == GameState::PLAYING || gameState == GameState::PAUSE_TUTORIAL) FollowFocusObject();
    RefreshLaneKeyTouches();
}

void GameController::FollowFocusObject() {
    if (!isFocusingObject || !hasSavedCameraPose) return;
    engine::GameObject* stage = background.Get();
    engine::GameObject* object = focusObject.Get();
    if (!stage) return;
    if (object && (focusObjectTime == -1.0f || focusObjectElapsed < focusObjectTime)) {
        focusObjectElapsed += engine::Time::deltaTime();
        const float scale = stage->transform()->localScale().x;
        const engine::Vec3 moved = object->transform()->localPosition() - savedCameraLocalPosition;
        stage->transform()->SetPosition(savedCameraPosition - moved * scale);
        return;
    }
    isFocusingObject = false;
    hasSavedCameraPose = false;
    focusObjectTime = -1.0f;
    engine::tween::Move(stage->transform(), {0, 0, 0}, 0.5f);
}

void GameController::MoveBoxContainer() {
    // Placed from the clock rather than stepped by the frame time, so that it cannot drift from it.
    engine::GameObject* container = boxsContainer.Get();
    if (!container) return;
    engine::Vec3 p = container->transform()->localPosition();
    p.y = -boxSpeed * playTime + containerShift_;
    container->transform()->SetLocalPosition(p);
    placedPlayTime_ = playTime;
}

// ---------------------------------------------------------------------------------------------
// Speed

float GameController::GetStartSpeed() const {
    LevelController* level = LevelController::ins();
    const GameDifficulty difficulty = level ? level->gameDifficultMode : GameDifficulty::normal;
    MusicController* music = musicController.Get();
    const float offsetSpeed = music && music->levelData ? music->levelData->offsetSpeed : 0.0f;
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    float multiple = song ? song->GetSpeedMultiple(difficulty) : 1.0f;
    if (!(multiple > 0)) {
        ENGINE_LOG_WARN("[GameController] speed multiple {} of '{}' is not above 0; using 1", multiple,
                        song ? song->id : std::string());
        multiple = 1.0f;
    }
    // Catalogues are held to this range when read; a song made in code is held here too.
    multiple = std::clamp(multiple, Song::MIN_SPEED_MULTIPLE, Song::MAX_SPEED_MULTIPLE);
    float speed = (baseBoxSpeed + offsetSpeed) * multiple * ScoreMultiplierState::GetBoostScoreMultiplier();
    if (!(speed > 0)) {
        // A chart's speed offset can still cancel the base speed; notes that never move end the
        // song as a win.
        ENGINE_LOG_WARN("[GameController] start speed {} is not above 0; the notes scroll at the base speed",
                        speed);
        speed = baseBoxSpeed * ScoreMultiplierState::GetBoostScoreMultiplier();
    }
    if (MapData* stage = mapData.Get()) {
        const MapConfig config =
            stage->mapDataConfigV2.GetCurrentDifficultyConfig(static_cast<int>(difficulty));
        if (config.minSpeed > 0) return std::max(speed, config.minSpeed * baseBoxSpeed);
    }
    return speed;
}

void GameController::ApplySpeed(float speed) {
    // A speed of zero or below would stop the notes for good and make the travel time infinite.
    if (!(speed > 0) || !std::isfinite(speed)) {
        ENGINE_LOG_WARN("[GameController] scroll speed {} refused; keeping {}", speed, boxSpeed);
        return;
    }
    boxSpeed = speed;
    timeMoving = distanceMoving / speed;
    // The clock of the notes includes the travel time, so it changes with the speed; the boxes are
    // placed with the new one, else every note would reach the line early (faster) or late (slower)
    // by the change of travel time.
    FollowTravelTime();
    RepositionBoxesToTime();
}

void GameController::StartSpeedTween(float target, float duration) {
    // A change replaces any change still under way; two tweens writing the speed would fight.
    speedTween_.Kill();
    speedTween_ = {};
    if (duration <= 0) {
        ApplySpeed(target);
        return;
    }
    engine::Ref<GameController> self(this);
    speedTween_ = engine::tween::To([self] { return self ? self->boxSpeed : 0.0f; },
                                    [self](float v) {
                                        if (self) self->ApplySpeed(v);
                                    },
                                    target, duration)
                      .SetEase(engine::tween::Ease::Linear)
                      .SetTarget(this);
}

void GameController::resetSpeed() {
    speedTween_.Kill();
    speedTween_ = {};
    ApplySpeed(GetStartSpeed());
}

void GameController::ChangeSpeed(float speed) {
    speedTween_.Kill();
    speedTween_ = {};
    ApplySpeed(speed);
}

void GameController::ChangeScrollSpeed(float multiplier, float duration) {
    StartSpeedTween(GetStartSpeed() * multiplier, duration);
}

void GameController::AddScrollSpeed(float delta, float duration) {
    StartSpeedTween(boxSpeed + delta, duration);
}

void GameController::MeasureMoveDistance() {
    const auto& spawns = GetDefaultBoxPos(isNoteDownToUp, false);
    engine::Transform* line = GetPerfectArea(isNoteDownToUp);
    if (spawns.empty() || !spawns.front() || !line) {
        ENGINE_LOG_WARN("[GameController] no lane spawn point or perfect line to measure the travel from");
        return;
    }
    distanceMoving = std::fabs(spawns.front()->transform()->localPosition().y - line->position().y);
}

void GameController::RefreshMoveTime() {
    MeasureMoveDistance();
    if (!(boxSpeed > 0)) return;
    const float previous = timeMoving;
    timeMoving = distanceMoving / boxSpeed;
    if (timeMoving == previous) return;
    // The new travel time carries the line's move now, so a shift that kept the notes still
    // relative to the moving line is no longer wanted.
    containerShift_ = 0.0f;
    FollowTravelTime();
    MoveBoxContainer();
}

float GameController::GetSpeedRate() const {
    return baseBoxSpeed > 0 ? boxSpeed / baseBoxSpeed : 1.0f;
}

bool GameController::changeGameSpeed(float factor) {
    if (!(factor > 0) || factor == gameSpeed) return false;
    gameSpeed = factor;
    // A start still waiting is due after the rest of the lead-in at the new pace (ApplyTimeScale).
    ApplyTimeScale(isSlowMotion_ ? factor * SLOW_MOTION_SCALE : factor);
    return true;
}

int GameController::GetScoreBonusBySpeed() const {
    return SaturatingInt32(std::floor(std::max(0.0, static_cast<double>(boxSpeed) - baseBoxSpeed)));
}

int GameController::GetScoreBonusByGameSpeed() const {
    return static_cast<int>(std::trunc((gameSpeed - 1.0f) * 10.0f));
}

// ---------------------------------------------------------------------------------------------
// Placement

float GameController::GetTimingOffset() const {
    MapData* stage = mapData.Get();
    return MusicController::TimingDelay(noteTimeDelay, stage ? stage->DataOffsetTime() : 0.0f) + playTime -
           songTime;
}

void GameController::PlaceBox(BoxBase& box, float offset) const {
    const auto& spawns = GetDefaultBoxPos(box.isNoteDownToUp, box.isOpponent);
    const float spawnY =
        !spawns.empty() && spawns.front() ? spawns.front()->transform()->localPosition().y : 0.0f;
    engine::Vec3 p = box.transform()->localPosition();
    const float travel = (offset + box.noteStartTime) * boxSpeed;
    p.y = box.isNoteDownToUp ? spawnY - travel - box.sizeY + GameConfig::BOX_SIZE : travel + spawnY;
    box.transform()->SetLocalPosition(p);
}

void GameController::RepositionBoxesToTime() {
    containerShift_ = 0.0f;
    MoveBoxContainer();
    const float offset = GetTimingOffset();
    for (SceneObjectPool* pool : BoxPools())
        for (const auto& handle : pool->activeObjects())
            if (engine::GameObject* object = handle.Get())
                if (auto* box = object->GetComponent<BoxBase>()) PlaceBox(*box, offset);
}

bool GameController::IsOpNoteSameWithPlayer() const {
    return opNoteSameWithPlayer;
}

// ---------------------------------------------------------------------------------------------
// Seeking

void GameController::SkipTime(float seconds) {
    MusicController* music = musicController.Get();
    if (!music) return;
    const float newTime = music->GetCurrentTimePlay() + seconds;
    music->SetTimePlayMusic(newTime);
    for (SceneObjectPool* pool : BoxPools()) pool->ReturnAll();
    // The boxes went back to their pools: records that point at them or at their notes would make
    // the next spawns and releases act on boxes that are no longer there.
    ResetSpawnRecords();
    MovePlayClock(seconds);
    // A note sounds D after its chart time: those that sound after the new time are still to come.
    music->SkipNoteToTime(newTime - music->GetNoteDueOffset());
    ReplayTimedTriggers(newTime, false);
}

void GameController::SeekToTime(float newTime) {
    MusicController* music = musicController.Get();
    if (!music) return;
    const float old = music->GetCurrentTimePlay();
    music->SetTimePlayMusic(newTime);
    for (SceneObjectPool* pool : BoxPools()) pool->ReturnAll();
    boxInScreenCount = boxPassCount = nextNoteIndex = 0;
    ResetSpawnRecords();
    MovePlayClock(music->GetCurrentTimePlay() - old);
    music->DebugSeekNoteToTime(newTime - music->GetNoteDueOffset());
    music->SetCanGenerateNextNote(true);
    ReplayTimedTriggers(newTime, true);
}

void GameController::ResetSpawnRecords() {
    heldBoxes.clear();
    lastPlayerNoteTime = lastOpNoteEndTime = -10.0f;
    laneLastNoteStart.fill(-10.0f);
    laneLastNoteLength.fill(-10.0f);
    lastNoteTimeByTag.clear();
    laneLastBox.fill({});
}

void GameController::ReplayTimedTriggers(float newTime, bool rearm) {
    // The moments at which something can change, in order, then the new time itself. Walking
    // them rather than stepping by the frame time ends even while the game is paused (frame time
    // 0) and costs the triggers, not the length of the jump.
    std::vector<TimeMusicTrigger*> triggers = engine::FindObjectsOfType<TimeMusicTrigger>();
    DataEventHandler* timeline = DataEventHandler::ins.Get();
    std::vector<float> moments;
    for (TimeMusicTrigger* t : triggers)
        if (t->timeTrigger < newTime) moments.push_back(t->timeTrigger);
    if (timeline)
        for (const NoteEventData& e : timeline->listNoteEventsDataRuntime())
            if (e.startTime >= 0 && e.startTime < newTime) moments.push_back(e.startTime);
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    // A trigger fires once the time is above its moment: each moment is passed just after it.
    for (float& m : moments) m = std::min(std::nextafter(m, newTime), newTime);
    moments.push_back(newTime);
    for (float o : moments) {
        for (TimeMusicTrigger* t : triggers) {
            if (rearm)
                t->DebugCheckAndTrigger(o);
            else
                t->CheckAndTrigger(o);
        }
        if (timeline && o < newTime) timeline->TriggerEvent(o);
    }
}

void GameController::MovePlayClock(float seconds) {
    // The notes' clock moves as far as the music. While the music runs it stays the song clock
    // plus the travel time; before the start (a practice range skipped to at load) the lead-in
    // still lies ahead, so the first notes meet the line on their music.
    playTime += seconds;
    songTime = playTime;
    MoveBoxContainer();
}

} // namespace game
