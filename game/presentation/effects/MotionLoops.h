#pragma once
// Endless decoration motion: a sway from side to side, a steady turn, and a spinner for loading
// marks.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Sways the world x between -range and +range on a cosine, at a random phase and direction.
class MovingLoop : public engine::Component {
public:
    ENGINE_COMPONENT(MovingLoop)

    float range = 3.0f;
    float speed = 2.0f;
    float phase = 0.0f;

    /// The x at engine time `time` for these settings.
    static float XAt(double time, float phase, float speed, float range);

    void OnEnable() override;
    void Update() override;

    static void describe(engine::res::Fields<MovingLoop>& f) {
        f.Field("range", &MovingLoop::range).Field("speed", &MovingLoop::speed);
    }
};

/// Turns the object a full turn about z every timePerLoop seconds, from where it stands.
class RotationLoop : public engine::Component {
public:
    ENGINE_COMPONENT(RotationLoop)

    /// Turns of the endless tween; it stops long after any song ends.
    static constexpr int LOOPS = 10000;

    float timePerLoop = 10.0f;

    void Start() override;

    static void describe(engine::res::Fields<RotationLoop>& f) {
        f.Field("timePerLoop", &RotationLoop::timePerLoop);
    }
};

/// Turns a UI rectangle at a steady rate.
class Spinner : public engine::Component {
public:
    ENGINE_COMPONENT(Spinner)

    engine::Ref<engine::ui::RectTransform> Progress;
    /// Degrees per second.
    float RotationSpeed = 100.0f;

    void Update() override;
};

} // namespace game
