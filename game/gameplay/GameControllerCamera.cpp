// GameController: camera focus and zoom. The camera itself does not move: focus moves the stage
// root (background), zoom scales the stage or changes the camera's orthographic size.
//   Focus  FocusCharacter, CheckFocusCharacterChange, FocusObject, LockFocusCharacter, UnlockFocusCharacter
//   Zoom   SetMapZoom, SetCameraZoom, StartZoomCor

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/StageFocus.h"

#include <algorithm>

namespace game {

namespace {

constexpr float FOCUS_MOVE_TIME = 0.5f;

// Checks the current opponent as well as the list, because the current one may not be in
// opPlayers. Null counts as not an opponent.
bool IsOpponentSide(const MapData& stage, const Singer* c) {
    if (!c) return false;
    if (stage.opPlayer.Get() == c) return true;
    return std::any_of(stage.opPlayers.begin(), stage.opPlayers.end(),
                       [c](const auto& r) { return r.Get() == c; });
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Focus

void GameController::FocusCharacter(Singer* character) {
    // An object that holds the focus wins: character requests are dropped here, including the null
    // one from LockFocusCharacter.
    if (isFocusingObject) return;
    focusElapsed = 0.0f;
    engine::GameObject* stageRoot = background.Get();
    if (!stageRoot) return;
    engine::Transform* t = stageRoot->transform();
    engine::tween::KillAll(stageRoot);
    // No character, or a lock, slides the stage back to x = 0 and keeps its y and z.
    // focusedCharacter stays as it was.
    if (!character || isFocusLocked) {
        engine::Vec3 home = t->position();
        home.x = 0.0f;
        engine::tween::Move(t, home, FOCUS_MOVE_TIME);
        return;
    }
    focusedCharacter = character;
    float focusX = FocusEdgeX(*character, mapData.Get());
    float focusY = 0.0f;
    if (engine::GameObject* point = character->GetFocusTransform()) {
        focusX = point->transform()->position().x;
        focusY = point->transform()->position().y;
    }
    const engine::Vec3 from = t->position();
    // The stage moves against the focus point, so the point ends at 0: stage x 1 and point x 4
    // give a target of -3, which shifts a point that moves with the stage by -4. A focusY of 0, as
    // when there is no focus transform, sends the stage to y = 0.
    engine::tween::Move(t, {from.x - focusX, focusY == 0.0f ? 0.0f : from.y - focusY, 0.0f}, FOCUS_MOVE_TIME);
}

void GameController::CheckFocusCharacterChange(BoxBase& box) {
    MapData* stage = mapData.Get();
    if (!stage) return;
    const float now = static_cast<float>(engine::Time::time());
    // Partner sections skip the minimum-time check but restart the timer, so the next ordinary
    // change has to wait its full time.
    if (stage->isUsePartnerSection && box.boxBaseData.partnerSection && stage->partnerPlayer) {
        SingerList partners = stage->GetPartnerPlayer(box.boxBaseData.note_tag);
        if (!partners.empty()) FocusCharacter(partners.front());
        lastFocusChangeTime = now;
        isFocusOnOpponent = box.boxBaseData.mustHitSection;
        return;
    }
    Singer* focused = focusedCharacter.Get();
    isFocusOnOpponent = IsOpponentSide(*stage, focused);
    SingerList singers = stage->GetPlayer(box.gameObject()->tag);
    // With nobody focused, the tag counts as the same and isFocusOnOpponent is false, so only a
    // box with isOpponent set gets past the next line.
    const bool sameTag =
        !focused || (!singers.empty() && focused->gameObject()->tag == singers.front()->gameObject()->tag);
    if (sameTag && isFocusOnOpponent == box.isOpponent) return;
    if (!(now - lastFocusChangeTime > GameConfig::MIN_TIME_CHANGE_FOCUS)) return;
    SingerList side = box.isOpponent ? stage->GetOpPlayer(box.boxBaseData.note_tag)
                                     : stage->GetMyPlayer(box.boxBaseData.note_tag);
    if (!side.empty()) FocusCharacter(side.front());
    lastFocusChangeTime = now;
    isFocusOnOpponent = box.isOpponent;
}

void GameController::FocusObject(engine::GameObject* object) {
    engine::GameObject* stageRoot = background.Get();
    if (!object || !stageRoot) return;
    focusObject = object;
    isFocusingObject = true;
    engine::Transform* t = stageRoot->transform();
    engine::tween::KillAll(stageRoot);
    const engine::Vec3 from = t->position();
    const engine::Vec3 at = object->transform()->position();
    // The move may finish after these objects are gone, so the callback holds Refs and tests them
    // before use.
    engine::Ref<GameController> self(this);
    engine::Ref<engine::GameObject> target(object);
    engine::tween::Move(t, {from.x - at.x, from.y - at.y, 0.0f}, FOCUS_MOVE_TIME).OnComplete([self, target] {
        if (!self || !self->background || !target) return;
        self->savedCameraPosition = self->background->transform()->position();
        self->savedCameraLocalPosition = target->transform()->localPosition();
        self->hasSavedCameraPose = true;
    });
    focusObjectElapsed = 0.0f;
}

// While the flag is set, later FocusCharacter calls slide the stage home too. Clearing it moves
// nothing by itself.
void GameController::LockFocusCharacter() {
    isFocusLocked = true;
    FocusCharacter(nullptr);
}

void GameController::UnlockFocusCharacter() {
    isFocusLocked = false;
}

// ---------------------------------------------------------------------------------------------
// Zoom

void GameController::SetMapZoom(float zoom, float duration) {
    MapData* stage = mapData.Get();
    if (!stage) return;
    engine::Transform* t = stage->transform();
    engine::tween::KillAll(t);
    const float z = zoom + 1.0f;
    currentMapScale = z;
    // Zoom is an offset from 1: 0.5 gives 1.5 times baseMapScale. A negative z shrinks instead of
    // mirroring: zoom -3 gives z = -2 and half of baseMapScale.
    const float scale = z >= 0 ? z * baseMapScale : -baseMapScale / z;
    if (duration <= 0)
        t->SetLocalScale({scale, scale, scale});
    else
        engine::tween::Scale(t, scale, duration);
}

void GameController::SetCameraZoom(float zoom, float duration) {
    engine::gfx::Camera* camera = mainCamera.Get();
    if (!camera) return;
    engine::tween::KillAll(camera);
    // A larger orthographic size shows more, so zooming in divides: 0.4 gives the base size over
    // 1.4, about 71 percent of it.
    const float size = baseCameraSize / (zoom + 1.0f);
    // A zoom below -1 would make the size negative. It is refused, but a running zoom has already
    // been stopped by then.
    if (!(size > 0)) return;
    if (duration <= 0) {
        camera->orthographicSize = size;
        return;
    }
    engine::Ref<engine::gfx::Camera> ref(camera);
    // SetTarget ties the tween to the camera, which is how the KillAll above finds it on the next
    // call.
    engine::tween::To([ref] { return ref ? ref->orthographicSize : 0.0f; },
                      [ref](float v) {
                          if (ref) ref->orthographicSize = v;
                      },
                      size, duration)
        .SetTarget(camera);
}

// Runs once: jumps in to 1.4 times, then eases back over 2.5 beats, which is 1.25 seconds at 120
// bpm. The focus lock is held until the zoom has ended.
engine::Routine GameController::StartZoomCor() {
    if (isStartZoomDone) co_return;
    isStartZoomDone = true;
    isFocusLocked = true;
    SetCameraZoom(0.4f, 0);
    // One frame has to pass at the close zoom. With a duration of 0 the next call would otherwise
    // replace it before it is drawn.
    co_await engine::EndOfFrame{};
    MusicController* music = musicController.Get();
    // A chart without a usable tempo zooms back at once.
    const float duration = music && music->bpm > 0 ? 150.0f / static_cast<float>(music->bpm) : 0.0f;
    SetCameraZoom(0, duration);
    if (duration > 0) co_await engine::Seconds{duration};
    isFocusLocked = false;
}

} // namespace game
