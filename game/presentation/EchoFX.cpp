#include "game/presentation/EchoFX.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/ValueTweens.h"

namespace game {

EchoFX::EchoFX(const EchoFX& other)
    : Component(other), timeBtwSpawns(other.timeBtwSpawns), spawnElapsed(other.spawnElapsed),
      timeExist(other.timeExist), colorChange(other.colorChange), subject(other.subject) {}

void EchoFX::Update() {
    Step(engine::Time::deltaTime());
}

void EchoFX::Step(float dt) {
    spawnElapsed += dt;
    if (spawnElapsed > timeBtwSpawns) {
        SpawnEcho();
        spawnElapsed = 0.0f;
    }
}

void EchoFX::SpawnEcho() {
    engine::GameObject* source = subject.Get();
    if (!source) return;
    auto* sourceSprite = source->GetComponent<engine::gfx::SpriteRenderer>();
    engine::GameObject* echo = echoPool->GetPooledObject();
    if (!echo) {
        echo = engine::Instantiate(source, source->transform()->parent());
        if (!echo) return;
        // An after-image must not leave after-images of its own.
        for (EchoFX* nested : echo->GetComponentsInChildren<EchoFX>(true)) engine::DestroyImmediate(nested);
        if (auto* sprite = echo->GetComponent<engine::gfx::SpriteRenderer>(); sprite && sourceSprite)
            sprite->sortingOrder = sourceSprite->sortingOrder - 1;
        echoPool->AddActive(echo);
    }
    echo->SetActive(true);
    echo->transform()->SetPosition(source->transform()->position());
    echo->transform()->SetLocalScale(source->transform()->localScale());
    auto* sprite = echo->GetComponent<engine::gfx::SpriteRenderer>();
    if (!sprite) return;
    sprite->color = colorChange;
    if (sourceSprite) sprite->sprite = sourceSprite->sprite;
    engine::Ref<engine::gfx::SpriteRenderer> fading(sprite);
    engine::Ref<engine::GameObject> held(echo);
    std::shared_ptr<SceneObjectPool> pool = echoPool;
    engine::tween::To([fading] { return fading ? fading->color.a : 0.0f; },
                      [fading](float a) {
                          if (fading) fading->color.a = a;
                      },
                      0.0f, timeExist)
        .OnComplete([pool, held] {
            if (engine::GameObject* done = held.Get()) pool->ReturnToPoolSetActive(done, false);
        });
}

} // namespace game
