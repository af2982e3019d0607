#include "game/presentation/effects/RoundRingEffect.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"

namespace game {

void RoundRingEffect::Init(SceneObjectPool* from, engine::Color colour) {
    pool = from;
    if (auto* sprite = gameObject()->GetComponent<engine::gfx::SpriteRenderer>()) sprite->color = colour;
}

void RoundRingEffect::OnEnable() {
    elapsed = 0;
    engine::Transform* t = gameObject()->transform();
    t->SetLocalScale({0, 0, 0});
    engine::tween::Scale(t, 7.0f, time_).SetTarget(gameObject());
    if (auto* sprite = gameObject()->GetComponent<engine::gfx::SpriteRenderer>()) {
        sprite->color.a = 1.0f;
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
    if (elapsed <= time_) return;
    if (pool)
        pool->ReturnToPoolSetActive(gameObject(), false);
    else
        gameObject()->SetActive(false);
}

} // namespace game
