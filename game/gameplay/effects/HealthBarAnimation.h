#pragma once
// A stage object whose animation stands still at the player's health: the clip acts as a gauge,
// its time the health bar's value.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"

#include <string>

namespace game {

/// Holds an animator clip at the normalised health while the game plays.
class HealthBarAnimation : public engine::Component {
public:
    ENGINE_COMPONENT(HealthBarAnimation)

    /// The smallest fall that moves the gauge down.
    static constexpr float DECREASE_EPSILON = 0.0001f;

    engine::Ref<engine::anim::Animator> animator;
    std::string animationName;
    bool runWhenIncrease = true;
    bool runWhenDescrease = true;
    bool isReverse = false;
    float shownValue = -1.0f;
    /// Stage data's path to the animator's object; empty for this object or its children.
    std::string animatorPath;

    /// The value to show after health `v` (0-1) is seen, from `shown` and the two switches.
    static float NextShown(float shown, float v, bool runWhenIncrease, bool runWhenDescrease);

    void Awake() override;
    void Update() override;

    static void describe(engine::res::Fields<HealthBarAnimation>& f);
};

} // namespace game
