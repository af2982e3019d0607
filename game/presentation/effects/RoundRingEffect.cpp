/*
 * Plays the ring by one of two routes: an object with a WorldQuad is scaled and faded step by step
 * in Update, another one by tweens started in OnEnable. Update keeps the time for both and gives
 * the object back at the end.
 */
#include "game/presentation/effects/RoundRingEffect.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/WorldQuad.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"

#include <algorithm>

namespace game {

void RoundRingEffect::Init(SceneObjectPool* from, engine::Color colour) {
    // The pool is not owned and must outlive the ring's use of it.
    pool = from;
    if (auto* sprite = gameObject()->GetComponent<engine::gfx::SpriteRenderer>()) sprite->color = colour;
    if (auto* quad = gameObject()->GetComponent<engine::gfx::WorldQuad>()) quad->color = colour;
}

void RoundRingEffect::OnEnable() {
    // A pooled ring is enabled again and again, so time, scale and the sprite's alpha must start
    // over each time.
    elapsed = 0;
    engine::Transform* t = gameObject()->transform();
    t->SetLocalScale({0, 0, 0});
    // A ring on the perspective track grows and fades in its own step: one per landing, and no
    // tween to make for each.
    if (gameObject()->GetComponent<engine::gfx::WorldQuad>()) return;
    engine::tween::Scale(t, 7.0f, time_).SetTarget(gameObject());
    if (auto* sprite = gameObject()->GetComponent<engine::gfx::SpriteRenderer>()) {
        sprite->color.a = 1.0f;
        // The tween holds a checked reference, so its callbacks do nothing harmful if the sprite
        // is destroyed first.
        engine::Ref<engine::gfx::SpriteRenderer> ref(sprite);
        engine::tween::Fade([ref] { return ref ? ref->color : engine::Color{}; },
                            [ref](engine::Color c) {
                                if (auto* s = ref.Get()) s->color = c;
                            },
                            0.0f, time_)
            .SetTarget(gameObject());
    }
}

void RoundRingEffect::Update() {
    elapsed += engine::Time::deltaTime();
    if (auto* quad = gameObject()->GetComponent<engine::gfx::WorldQuad>()) {
        // With time_ 3 and 1.5 seconds elapsed, t is 0.5: scale 3.5 and alpha 0.5. A time_ of 0 or
        // less goes straight to the end state instead of dividing by it.
        const float t = time_ > 0 ? std::min(1.0f, elapsed / time_) : 1.0f;
        gameObject()->transform()->SetLocalScale({7.0f * t, 1.0f, 7.0f * t});
        quad->color.a = 1.0f - t;
    }
    if (elapsed <= time_) return;
    if (pool)
        pool->ReturnToPoolSetActive(gameObject(), false);
    else
        gameObject()->SetActive(false);
}

} // namespace game
