/*
 * Shows a hit splash on an object that can be replayed: Play folds the lane into 0..3, sets off
 * whatever effects are attached, then grows and fades the sprite over time_. Parts that are absent
 * are skipped, so a splash may have only a sprite or only triggers. Both tweens carry the game
 * object as their target, which is how the next Play finds and cancels them. Play does not
 * deactivate the object when the tweens end.
 */
#include "game/presentation/TouchEffect.h"

#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/presentation/ImageAnimate.h"

#include <array>

namespace game {

void TouchEffect::SetEffectDirection(int direction) {
    if (auto* renderer = GetComponent<engine::gfx::SpriteRenderer>()) renderer->flipY = direction != 0;
}

int TouchEffect::TriggerIndex(int lane, int count, int variant) {
    // A remainder keeps the sign of its left operand in C++, hence the added 4 and the second
    // remainder: lane -1 gives 3, lane 5 gives 1.
    lane = ((lane % 4) + 4) % 4;
    // The second variants follow the first four entries: lane 2 with variant 1 gives 6. With three
    // entries, lane 3 has none and gives -1.
    if (count == 8) return lane + 4 * variant;
    return lane < count ? lane : -1;
}

void TouchEffect::SetColorId(int lane) {
    engine::gfx::ParticleSystem* system = particle.Get();
    if (!system || lane < 0 || lane >= static_cast<int>(colorLane.size())) return;
    const engine::Color c = colorLane[static_cast<std::size_t>(lane)];
    system->startColor.a = c;
    system->startColor.b = c;
}

void TouchEffect::Play(int lane) {
    lane = ((lane % 4) + 4) % 4;
    lastLane_ = lane;
    if (particle) {
        SetColorId(lane);
        if (auto* own = GetComponent<engine::gfx::ParticleSystem>()) own->Play();
    }
    const int variant = listTrigger.size() == 8 ? engine::Random::Global().Range(0, 2) : 0;
    const int fired = TriggerIndex(lane, static_cast<int>(listTrigger.size()), variant);
    // An empty list gives -1 too; the test must come before the cast, which would turn -1 into a
    // huge index.
    if (fired >= 0)
        if (auto* trigger = listTrigger[static_cast<std::size_t>(fired)].Get()) trigger->Trigger();
    const auto index = static_cast<std::size_t>(lane);
    auto* renderer = GetComponent<engine::gfx::SpriteRenderer>();
    if (renderer) {
        if (index < spriteLane.size()) renderer->sprite = spriteLane[index];
        // An earlier play may have faded this colour to alpha 0, so it is set again each time,
        // white where the lane has no tint.
        renderer->color = index < colorLane.size() ? colorLane[index] : engine::Color::White();
    }
    if (auto* frames = GetComponent<ImageAnimate>()) frames->Play();

    // Tweens of an unfinished earlier play are stopped before the scale is reset; otherwise they
    // would go on writing scale and alpha against the new ones.
    engine::tween::KillAll(gameObject());
    transform()->SetLocalScale({0.6f, 0.6f, 1.0f});
    engine::tween::Scale(transform(), engine::Vec3{1.2f, 1.2f, 1.0f}, time_).SetTarget(gameObject());
    if (renderer) {
        // A handle, not a Ref: a trivially copyable capture stays inside the std::function, so a
        // hit allocates nothing.
        const engine::ObjectHandle h = renderer->Handle();
        auto live = [](engine::ObjectHandle handle) {
            return static_cast<engine::gfx::SpriteRenderer*>(engine::ObjectRegistry::Get(handle));
        };
        engine::tween::Fade(
            [h, live] {
                auto* r = live(h);
                return r ? r->color : engine::Color::Clear();
            },
            [h, live](engine::Color c) {
                if (auto* r = live(h)) r->color = c;
            },
            0.0f, time_)
            .SetTarget(gameObject());
    }
}

engine::GameObject* TouchEffect::CreateTemplate(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("TouchEffect", parent);
    auto* renderer = go->AddComponent<engine::gfx::SpriteRenderer>();
    renderer->sortingOrder = 50;
    auto* effect = go->AddComponent<TouchEffect>();
    static constexpr std::array<const char*, 4> lanes = {"left", "down", "up", "right"};
    for (const char* lane : lanes) {
        auto texture =
            engine::gfx::TextureCache::Load(std::string("sprites/notes/receptor_") + lane + "_confirm.png");
        // A missing image still adds an empty sprite, so that each later sprite keeps the index of
        // its lane.
        effect->spriteLane.push_back(texture ? engine::gfx::Sprite::FromTexture(texture)
                                             : engine::gfx::Sprite{});
    }
    go->SetActive(false);
    return go;
}

} // namespace game
