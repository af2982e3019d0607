/*
 * Moves cameras in two independent ways. CameraFollow records its offset from the target once, in
 * Start, then eases towards target plus offset in each LateUpdate, carrying a velocity per axis
 * between frames. CameraShake works in local space: it stores a rest position when enabled, or in
 * Start if it has to fall back to the main camera, and Update either jitters around that position
 * or restores it.
 */
#include "game/modes/shooting/CameraMotion.h"

#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/time/Time.h"

#include <cmath>

namespace game {

engine::Ref<CameraShake> CameraShake::ins;

// ---------------------------------------------------------------------------------------------
// CameraFollow

float CameraFollow::SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = goal + (change + temp) * exp;
    // No overshoot past the goal.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        velocity = dt > 0 ? (output - goal) / dt : 0.0f;
    }
    return output;
}

void CameraFollow::Start() {
    if (engine::GameObject* t = target.Get())
        followOffset = transform()->position() - t->transform()->position();
}

void CameraFollow::LateUpdate() {
    engine::GameObject* t = target.Get();
    if (!t) return;
    const engine::Vec3 goal = t->transform()->position() + followOffset;
    const engine::Vec3 p = transform()->position();
    const float dt = engine::Time::deltaTime();
    transform()->SetPosition({SmoothDamp(p.x, goal.x, followVelocity.x, smoothDamp, dt),
                              SmoothDamp(p.y, goal.y, followVelocity.y, smoothDamp, dt),
                              SmoothDamp(p.z, goal.z, followVelocity.z, smoothDamp, dt)});
}

void CameraFollow::describe(engine::res::Fields<CameraFollow>& f) {
    f.Field("smoothDamp", &CameraFollow::smoothDamp);
}

// ---------------------------------------------------------------------------------------------
// CameraShake

void CameraShake::Start() {
    if (camTransform) return;
    ENGINE_LOG_WARN("[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform.");
    if (engine::gfx::Camera* main = engine::gfx::Camera::main()) {
        camTransform = main->gameObject();
        restLocalPosition = main->transform()->localPosition();
    }
}

void CameraShake::OnEnable() {
    ins = this;
    // Whatever local position the camera has at this moment becomes its rest position, so enable
    // the component while the camera is where it belongs.
    if (engine::GameObject* cam = camTransform.Get()) restLocalPosition = cam->transform()->localPosition();
}

void CameraShake::OnDestroy() {
    // Clears ins only if it still points here, so destroying an older shake leaves a newer one
    // registered.
    if (ins.Get() == this) ins.Reset();
}

engine::Vec3 CameraShake::InsideUnitSphere() {
    // Draws points in the enclosing cube until one falls inside the sphere. About half do, so the
    // number of random values used per call varies.
    for (;;) {
        const engine::Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

void CameraShake::Update() {
    engine::GameObject* cam = camTransform.Get();
    if (!cam) return;
    engine::Transform* t = cam->transform();
    if (shakeDuration > 0) {
        // The remaining duration also scales the radius, which makes the shake fade: amount 0.7
        // with 0.5 left gives at most 0.35.
        const engine::Vec3 goal = restLocalPosition + InsideUnitSphere() * (shakeAmount * shakeDuration);
        t->SetLocalPosition(t->localPosition() + (goal - t->localPosition()) * 0.3f);
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0.0f;
        // Runs on every idle frame, so any other change to this camera's local position is undone.
        t->SetLocalPosition(restLocalPosition);
    }
}

void CameraShake::describe(engine::res::Fields<CameraShake>& f) {
    f.Field("shakeDuration", &CameraShake::shakeDuration)
        .Field("shakeAmount", &CameraShake::shakeAmount)
        .Field("decreaseFactor", &CameraShake::decreaseFactor);
}

} // namespace game
