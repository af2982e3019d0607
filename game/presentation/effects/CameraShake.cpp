/*
 * Shakes transforms by random offsets around a stored rest position. A caller writes the static
 * duration and amount in its Start, and each enabled ECCameraShake reads them in Update and counts
 * them down. A separate component passes the shake to an animator instead.
 */
#include "game/presentation/effects/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "engine/time/Time.h"
#include "game/core/text/GameUtils.h"

#include <cmath>

namespace game {

namespace {
// Draws points in the enclosing cube until one falls inside the sphere, which keeps the spread
// even; about half of the draws are accepted.
engine::Vec3 InsideUnitSphere() {
    engine::Random& random = engine::Random::Global();
    for (;;) {
        const engine::Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}
} // namespace

void ECCameraShake::Awake() {
    if (!camPath.empty())
        if (engine::Transform* found = gameObject()->transform()->Find(camPath))
            camTransform = found->gameObject();
    if (!camTransform) camTransform = gameObject();
}

void ECCameraShake::OnEnable() {
    if (!camTransform) camTransform = gameObject();
    // Taken anew on every enable, so the target must be at its proper place by then; this is where
    // the shake returns it.
    restPosition = camTransform->transform()->localPosition();
}

void ECCameraShake::Update() {
    engine::GameObject* target = camTransform.Get();
    if (!target) return;
    engine::Transform* cam = target->transform();
    const float dt = engine::Time::deltaTime();
    if (shakeDuration > 0) {
        // The offset is added to the rest position, not to the current one, so the jitter never
        // drifts and stays within shakeAmount of rest.
        cam->SetLocalPosition(restPosition + InsideUnitSphere() * shakeAmount);
        shakeDuration -= dt * decreaseFactor;
    }
    if (shakeAmount > 0) {
        shakeAmount -= dt * decreaseFactor;
    } else {
        // An exhausted amount ends the shake even if duration is left. This branch also runs on
        // every idle frame, so it overrides other changes to the target's local position.
        shakeDuration = 0;
        shakeAmount = 0;
        cam->SetLocalPosition(restPosition);
    }
}

void ECCameraShake::describe(engine::res::Fields<ECCameraShake>& f) {
    f.Field("camTransform", &ECCameraShake::camPath).Field("decreaseFactor", &ECCameraShake::decreaseFactor);
}

void ECCameraShakeCaller::Start() {
    ENGINE_LOG_INFO("camera shake: {:.2f}s at {:.2f}", ProjectileShakeDuration, ProjectileShakeAmount);
    // Overwrites a shake in progress; durations and amounts do not add up.
    ECCameraShake::shakeDuration = ProjectileShakeDuration;
    ECCameraShake::shakeAmount = ProjectileShakeAmount;
}

void ECCameraShakeCaller::describe(engine::res::Fields<ECCameraShakeCaller>& f) {
    f.Field("ProjectileShakeDuration", &ECCameraShakeCaller::ProjectileShakeDuration)
        .Field("ProjectileShakeAmount", &ECCameraShakeCaller::ProjectileShakeAmount);
}

void ECCameraShakeProjectile::ShakeCamera() {
    if (auto* animator = CamerShakeAnimator.Get();
        animator && GameUtils::HasAnimatorParameter("CameraShakeTrigger", animator))
        animator->SetTrigger("CameraShakeTrigger");
}

} // namespace game
