#pragma once
// An image that pulses on the beat: each tick snaps it to its own scale, grows it to `scale` over
// `time` seconds and brings it back over as long again. A tick during a pulse starts a new one.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/songs/ITickable.h"

namespace game {

/// Beat pulse; ticks only while registered with a beat ticker.
class ImageScaleTick : public engine::Component, public ITickable {
public:
    ENGINE_COMPONENT(ImageScaleTick)

    /// The pulse's target scale.
    engine::Vec2 scale{1.1f, 1.1f};
    /// Seconds of each half of the pulse.
    float time = 0.5f;
    /// The object's own scale, taken on creation.
    engine::Vec2 baseScale{1, 1};

    void Tick(int bpm) override;
    void Awake() override;

private:
    engine::tween::Tween pulse_;
};

} // namespace game
