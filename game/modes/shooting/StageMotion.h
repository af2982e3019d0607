#pragma once
// Small motion components a stage or scene attaches: MoveToLane glides its object to a lane (or to
// any target) along the axes it is told to take; ShakeRandom wobbles its object's rotation now and
// then, after a random delay; FitLeftPointToScreen scales its object so that a marker on its left
// reaches the screen's edge. They act when created or when a scene event calls them.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "engine/tween/Ease.h"

namespace game {

/// Moves its object to a lane's start point or to a target.
class MoveToLane : public engine::Component {
public:
    ENGINE_COMPONENT(MoveToLane)

    float timeMove = 0.2f;
    engine::tween::Ease ease = engine::tween::Ease::Linear;
    /// An axis above 0 is taken from the target; the others keep the object's own value.
    engine::Vec3 isMoved{1, 0, 0};

    /// Lanes 0 to 3 of the running game; nothing without one.
    void MoveToLaneX(int lane);
    void MoveToTarget(const engine::Transform& target);

    static void describe(engine::res::Fields<MoveToLane>& f);
};

/// Shakes its object's rotation for `timeShake` after a random wait, over and over.
class ShakeRandom : public engine::Component {
public:
    ENGINE_COMPONENT(ShakeRandom)

    static constexpr int REPEATS = 1000;

    float minTime = 3.0f;
    float maxTime = 6.0f;
    float timeShake = 1.0f;
    float startDelay = 4.0f;
    engine::Vec3 strengthRotate{0, 0, 70};

    void Start() override;
    void OnDestroy() override;

    static void describe(engine::res::Fields<ShakeRandom>& f);
};

/// Scales its object so that `leftPoint`, `padding` beyond it, spans half the visible width.
class FitLeftPointToScreen : public engine::Component {
public:
    ENGINE_COMPONENT(FitLeftPointToScreen)

    engine::Ref<engine::GameObject> leftPoint;
    float padding = 0.0f;

    void Start() override;

    static void describe(engine::res::Fields<FitLeftPointToScreen>& f);
};

/// Lets stage templates name the shooting mode's stage components.
void RegisterShootingStageComponents();

} // namespace game
