#pragma once
// Camera components a stage or scene attaches: CameraFollow trails a target with critically damped
// smoothing; CameraShake shakes its camera about a rest position, fading as the duration runs
// down, and pins it to the rest position whenever it is not shaking. Nothing in play calls them:
// they act every frame, and scene events call Shake.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"

namespace game {

/// Follows a target, keeping the offset it had when created.
class CameraFollow : public engine::Component {
public:
    ENGINE_COMPONENT(CameraFollow)

    engine::Ref<engine::GameObject> target;
    float smoothDamp = 0.5f;
    engine::Vec3 followOffset{};
    engine::Vec3 followVelocity{};

    /// One component of a critically damped move towards `goal` over `smoothTime`, `velocity`
    /// carried between steps.
    static float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt);

    void Start() override;
    void LateUpdate() override;

    static void describe(engine::res::Fields<CameraFollow>& f);
};

/// Shakes a camera. The scene's instance is the last one enabled.
class CameraShake : public engine::Component {
public:
    ENGINE_COMPONENT(CameraShake)

    static engine::Ref<CameraShake> ins;

    engine::Ref<engine::GameObject> camTransform;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    engine::Vec3 restLocalPosition{};
    /// The shake's random points; seeded by whoever needs them to repeat.
    engine::Random random{1};

    void Shake(float duration) { shakeDuration = duration; }
    /// A random point inside the unit sphere.
    engine::Vec3 InsideUnitSphere();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    static void describe(engine::res::Fields<CameraShake>& f);
};

} // namespace game
