#pragma once
// A ring that grows from nothing to seven times its size while fading out, then goes back to the
// pool it came from.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/objects/SceneObjectPool.h"

namespace game {

/// An expanding, fading ring.
class RoundRingEffect : public engine::Component {
public:
    ENGINE_COMPONENT(RoundRingEffect)

    float time_ = 3.0f;
    /// The pool it returns to; it only deactivates itself without one.
    SceneObjectPool* pool = nullptr;
    float elapsed = 0.0f;

    /// Remembers the pool and colours the ring's sprite.
    void Init(SceneObjectPool* from, engine::Color colour);

    void OnEnable() override;
    void Update() override;
};

} // namespace game
