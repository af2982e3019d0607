#pragma once
// Stage shakes. Every shaking transform shares one duration and one amount, so a single caller
// (a projectile landing, a storm arriving) shakes them all; the amount fades out on its own clock.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"

#include <string>

namespace game {

/// Jitters a transform around its rest position while the shared shake lasts.
class ECCameraShake : public engine::Component {
public:
    ENGINE_COMPONENT(ECCameraShake)

    static inline float shakeDuration = 0.0f;
    static inline float shakeAmount = 0.7f;

    /// The object whose transform shakes; this object when unset.
    engine::Ref<engine::GameObject> camTransform;
    /// A child path naming camTransform in stage data; empty for this object.
    std::string camPath;
    float decreaseFactor = 1.0f;
    engine::Vec3 restPosition{};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void describe(engine::res::Fields<ECCameraShake>& f);
};

/// Starts a shake on its first frame.
class ECCameraShakeCaller : public engine::Component {
public:
    ENGINE_COMPONENT(ECCameraShakeCaller)

    float ProjectileShakeDuration = 0.08f;
    float ProjectileShakeAmount = 0.1f;

    void Start() override;

    static void describe(engine::res::Fields<ECCameraShakeCaller>& f);
};

/// Hands a shake to a camera's animator.
class ECCameraShakeProjectile : public engine::Component {
public:
    ENGINE_COMPONENT(ECCameraShakeProjectile)

    engine::Ref<engine::anim::Animator> CamerShakeAnimator;

    /// Sets "CameraShakeTrigger" on the animator.
    void ShakeCamera();
};

} // namespace game
