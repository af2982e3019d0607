#pragma once
// A stage layer that follows the stage's movement (camera focus and zoom moves) by a fraction of
// it, so near and far layers part as the view moves.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"

namespace game {

/// Moves with the game's stage root, times a multiplier.
class ParallaxBackground : public engine::Component {
public:
    ENGINE_COMPONENT(ParallaxBackground)

    float parallaxEffectMultiplier = 0.0f;
    engine::Ref<engine::GameObject> background;
    engine::Vec3 lastBackgroundPosition{};

    float GetValue() const { return parallaxEffectMultiplier; }
    void SetValue(float value) { parallaxEffectMultiplier = value; }

    void LateUpdate() override;

    static void describe(engine::res::Fields<ParallaxBackground>& f) {
        f.Field("parallaxEffectMultiplier", &ParallaxBackground::parallaxEffectMultiplier);
    }
};

} // namespace game
