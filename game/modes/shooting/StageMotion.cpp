/*
 * Glides, wobbles and scales stage objects with tweens and the main camera's size. A lane number
 * is turned into one of the running game's box positions, and lane and target moves then share one
 * tween. The shake and the screen fit are set up once in Start; the shake leaves a looping
 * sequence behind, which OnDestroy ends. Stage data can name these components only after the
 * registration function at the end has run.
 */
#include "game/modes/shooting/StageMotion.h"

#include "engine/core/Random.h"
#include "engine/gfx/Camera.h"
#include "engine/res/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/gameplay/GameController.h"
#include "game/modes/shooting/CameraMotion.h"

#include <cmath>

namespace game {

// ---------------------------------------------------------------------------------------------
// MoveToLane

void MoveToLane::MoveToLaneX(int lane) {
    GameController* gc = GameController::THIS.Get();
    if (!gc || lane < 0 || lane >= static_cast<int>(gc->defaulBoxPos.size())) return;
    if (engine::GameObject* point = gc->defaulBoxPos[static_cast<std::size_t>(lane)].Get())
        MoveToTarget(*point->transform());
}

void MoveToLane::MoveToTarget(const engine::Transform& target) {
    const engine::Vec3 own = transform()->position();
    const engine::Vec3 to = target.position();
    // With isMoved {1, 0, 0}, an object at (2, 5, 0) sent to (-3, 9, 1) ends at (-3, 5, 0).
    const engine::Vec3 end{isMoved.x > 0 ? to.x : own.x, isMoved.y > 0 ? to.y : own.y,
                           isMoved.z > 0 ? to.z : own.z};
    engine::tween::Move(transform(), end, timeMove).SetEase(ease);
}

void MoveToLane::describe(engine::res::Fields<MoveToLane>& f) {
    f.Field("timeMove", &MoveToLane::timeMove).Field("isMoved", &MoveToLane::isMoved);
}

// ---------------------------------------------------------------------------------------------
// ShakeRandom

void ShakeRandom::Start() {
    startDelay = engine::Random::Global().Range(minTime, maxTime);
    // The rotation the engine draws is the one about z: the z strength is the shake's.
    auto sequence = engine::tween::Sequence::Create();
    // The wait is part of the looped sequence, so it comes before each shake; it is drawn once, so
    // all repeats wait equally long.
    sequence.AppendInterval(startDelay);
    sequence.Append(
        engine::tween::ShakeRotation(transform(), timeShake, std::fabs(strengthRotate.z), 10, 90, true));
    sequence.SetLoops(REPEATS);
    // Ties the sequence to this component, which is how KillAll(this) finds it in OnDestroy.
    sequence.SetTarget(this);
}

void ShakeRandom::OnDestroy() {
    engine::tween::KillAll(this);
}

void ShakeRandom::describe(engine::res::Fields<ShakeRandom>& f) {
    f.Field("minTime", &ShakeRandom::minTime)
        .Field("maxTime", &ShakeRandom::maxTime)
        .Field("timeShake", &ShakeRandom::timeShake)
        .Field("strengthRotate", &ShakeRandom::strengthRotate);
}

// ---------------------------------------------------------------------------------------------
// FitLeftPointToScreen

void FitLeftPointToScreen::Start() {
    const engine::gfx::Camera* camera = engine::gfx::Camera::main();
    const engine::GameObject* marker = leftPoint.Get();
    if (!camera || !marker) return;
    const float reach = padding + std::fabs(marker->transform()->position().x);
    if (reach <= 0) return;
    // Half the visible width over the marker's reach: orthographicSize 5 at aspect 0.5 shows 2.5
    // to each side, so a marker at x = -4.5 with padding 0.5 gives a factor of 0.5.
    const float k = camera->orthographicSize * camera->aspect() / reach;
    transform()->SetLocalScale(transform()->localScale() * k);
}

void FitLeftPointToScreen::describe(engine::res::Fields<FitLeftPointToScreen>& f) {
    f.Field("padding", &FitLeftPointToScreen::padding);
}

void RegisterShootingStageComponents() {
    using engine::res::Resources;
    Resources::RegisterComponentType<MoveToLane>("MoveToLane");
    Resources::RegisterComponentType<CameraFollow>("CameraFollow");
    Resources::RegisterComponentType<CameraShake>("CameraShake");
    Resources::RegisterComponentType<ShakeRandom>("ShakeRandom");
    Resources::RegisterComponentType<FitLeftPointToScreen>("FitLeftPointToScreen");
}

} // namespace game
