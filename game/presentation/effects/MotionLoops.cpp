/*
 * Moves decorations in three ways: a position computed afresh from engine time, a looping tween
 * started once, and a rotation added to each frame.
 */
#include "game/presentation/effects/MotionLoops.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

namespace game {

float MovingLoop::XAt(double time, float phase, float speed, float range) {
    // The cosine is mapped from [-1, 1] to [0, 1] and then to the range: with range 3, a cosine of
    // 1 gives 3, 0 gives 0 and -1 gives -3.
    const double c = std::cos((time + phase) * speed);
    const float t = std::clamp(static_cast<float>((c + 1.0) / 2.0), 0.0f, 1.0f);
    return -range + 2.0f * range * t;
}

void MovingLoop::OnEnable() {
    engine::Random& random = engine::Random::Global();
    // A speed of 0 would stand still anyway; keep the phase finite.
    phase = speed != 0 ? random.Value() / speed : 0.0f;
    if (random.Range(0, 2) == 1) speed = -speed;
}

void MovingLoop::Update() {
    engine::Transform* t = gameObject()->transform();
    engine::Vec3 p = t->position();
    // Overwrites x each frame; y and z stay as other code left them.
    p.x = XAt(engine::Time::time(), phase, speed, range);
    t->SetPosition(p);
}

void RotationLoop::Start() {
    engine::Transform* t = gameObject()->transform();
    if (timePerLoop <= 0) return;
    // Relative, so the turn starts from the present angle; linear, so the speed does not change
    // where one turn meets the next.
    engine::tween::RotateLocal(t, 360.0f, timePerLoop)
        .SetRelative()
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(LOOPS, engine::tween::LoopType::Restart)
        .SetTarget(gameObject());
}

void Spinner::Update() {
    if (auto* rt = Progress.Get()) {
        engine::Transform* t = rt->gameObject()->transform();
        t->SetLocalRotation(t->localRotation() + RotationSpeed * engine::Time::deltaTime());
    }
}

} // namespace game
