// GameController: frame loop, song time and scrolling
//   Frame      Update (frame step), LateUpdate, FollowFocusObject, MoveBoxContainer
//   Speed      resetSpeed, GetStartSpeed, MeasureMoveDistance, RefreshMoveTime, GetSpeedRate,
//              ChangeSpeed, ChangeScrollSpeed, AddScrollSpeed, changeGameSpeed
//   Placement  RepositionBoxesToTime, GetTimingOffset
//   Seeking    SkipTime, SeekToTime

#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/SaturatingAdd.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>

namespace game {

// ---------------------------------------------------------------------------------------------
// Frame

void GameController::Update() {
    // Debug keys of the editor build are not part of this game; pausing is the pause screen's.
    if (gameState == GameState::PLAYING) {
        const float dt = engine::Time::deltaTime();
        leadInRemaining -= dt;
        currentTimeMusic += dt;
        focusElapsed += dt;
        if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
            playTime += dt;
            MusicController* music = musicController.Get();
            songTime = playTime < timeMoving || !music ? playTime : music->GetCurrentTimePlay() + timeMoving;
            GenerateNotes();
            MoveBoxContainer();
            if (music && music->CheckEndSong()) EndSong();
        }
        if (focusElapsed > focusInterval)
            if (MapData* stage = mapData.Get()) {
                Character* player = stage->myPlayer.Get();
                FocusCharacter(focusedCharacter.Get() == player ? stage->opPlayer.Get() : player);
            }
        if (gameState != GameState::PLAYING && gameState != GameState::PAUSE_TUTORIAL) return;
    } else if (gameState != GameState::PAUSE_TUTORIAL) {
        return;
    }
    if (canTouchedNote) HandleTouch();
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
    engine::GameObject* container = boxsContainer.Get();
    if (!container) return;
    engine::Vec3 p = container->transform()->localPosition();
    p.y -= boxSpeed * engine::Time::deltaTime();
    container->transform()->SetLocalPosition(p);
}

// ---------------------------------------------------------------------------------------------
// Speed

float GameController::GetStartSpeed() const {
    LevelController* level = LevelController::ins();
    const GameDifficulty difficulty = level ? level->gameDifficultMode : GameDifficulty::normal;
    MusicController* music = musicController.Get();
    const float offsetSpeed = music && music->levelData ? music->levelData->offsetSpeed : 0.0f;
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    // Catalogues are held to this range when read; a song made in code is held here too.
    float multiple = song ? song->GetSpeedMultiple(difficulty) : 1.0f;
    multiple = std::isnan(multiple)
                   ? 1.0f
                   : std::clamp(multiple, Song::MIN_SPEED_MULTIPLE, Song::MAX_SPEED_MULTIPLE);
    const float speed =
        (baseBoxSpeed + offsetSpeed) * multiple * ScoreMultiplierState::GetBoostScoreMultiplier();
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
    const float previousTimeMoving = timeMoving;
    boxSpeed = speed;
    timeMoving = distanceMoving / speed;
    // Once the song time follows the music it includes the travel time, so it changes with the
    // speed; the boxes are placed with the new one, else every note would reach the line early
    // (faster) or late (slower) by the change of travel time.
    if (MusicController* music = musicController.Get(); music && playTime >= previousTimeMoving)
        songTime = music->GetCurrentTimePlay() + timeMoving;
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
    if (boxSpeed > 0) timeMoving = distanceMoving / boxSpeed;
}

float GameController::GetSpeedRate() const {
    return baseBoxSpeed > 0 ? boxSpeed / baseBoxSpeed : 1.0f;
}

bool GameController::changeGameSpeed(float factor) {
    if (!(factor > 0) || factor == gameSpeed) return false;
    engine::Time::SetTimeScale(factor);
    gameSpeed = factor;
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->ChangePlaybackSpeed(factor);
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
    const float dataOffset = stage ? stage->DataOffsetTime() : 0.0f;
    return GameConfig::DEFAULT_TIME_OFFSET + (playTime - songTime + GameConfig::MUSIC_TIME_OFFSET) +
           (noteTimeDelay + dataOffset) / 1000.0f;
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
    if (engine::GameObject* container = boxsContainer.Get()) {
        engine::Vec3 p = container->transform()->localPosition();
        p.y = -boxSpeed * playTime;
        container->transform()->SetLocalPosition(p);
    }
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
    const float shift = timeMoving + seconds;
    if (engine::GameObject* container = boxsContainer.Get()) {
        engine::Vec3 p = container->transform()->localPosition();
        p.y += (isNoteDownToUp ? 1.0f : -1.0f) * boxSpeed * shift;
        container->transform()->SetLocalPosition(p);
    }
    playTime += shift;
    music->SkipNoteToTime(newTime);
    // The chart's timed triggers are not part of this build, so there is nothing to replay.
}

void GameController::SeekToTime(float newTime) {
    MusicController* music = musicController.Get();
    if (!music) return;
    const float old = music->GetCurrentTimePlay();
    music->SetTimePlayMusic(newTime);
    for (SceneObjectPool* pool : BoxPools()) pool->ReturnAll();
    boxInScreenCount = boxPassCount = nextNoteIndex = 0;
    heldBoxes.clear();
    lastPlayerNoteTime = lastOpNoteEndTime = -10.0f;
    laneLastNoteStart.fill(-10.0f);
    laneLastNoteLength.fill(-10.0f);
    lastNoteTimeByTag.clear();
    laneLastBox.fill({});
    const float shift = old - newTime + timeMoving;
    if (engine::GameObject* container = boxsContainer.Get()) {
        engine::Vec3 p = container->transform()->localPosition();
        p.y += (isNoteDownToUp ? 1.0f : -1.0f) * boxSpeed * shift;
        container->transform()->SetLocalPosition(p);
    }
    playTime += shift;
    songTime = playTime < timeMoving ? playTime : music->GetCurrentTimePlay() + timeMoving;
    music->DebugSeekNoteToTime(newTime);
}

} // namespace game
