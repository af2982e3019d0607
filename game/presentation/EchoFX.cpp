#include "game/presentation/EchoFX.h"

#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/ValueTweens.h"

namespace game {

EchoFX::EchoFX(const EchoFX& other)
    : Component(other), timeBtwSpawns(other.timeBtwSpawns), spawnElapsed(other.spawnElapsed),
      timeExist(other.timeExist), colorChange(other.colorChange), subject(other.subject),
      subjectPath(other.subjectPath) {}

void EchoFX::describe(engine::res::Fields<EchoFX>& f) {
    f.Field("timeBtwSpawns", &EchoFX::timeBtwSpawns)
        .Field("timeExist", &EchoFX::timeExist)
        .Field("colorChange", &EchoFX::colorChange)
        .Field("subject", &EchoFX::subjectPath);
}

void EchoFX::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<EchoFX>("EchoFX");
}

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
    if (!subject && !subjectPath.empty())
        if (engine::Transform* found = transform()->Find(subjectPath)) subject = found->gameObject();
    engine::GameObject* source = subject.Get();
    if (!source) return;
    auto* sourceSprite = source->GetComponent<engine::gfx::SpriteRenderer>();
    engine::GameObject* echo = echoPool->GetPooledObject();
    if (!echo) {
        echo = engine::Instantiate(source, source->transform()->parent());
        if (!echo) return;
        // An after-image must not leave after-images of its own.
        // An after-image holds still: it leaves no after-images and plays no animation of its own.
        for (EchoFX* nested : echo->GetComponentsInChildren<EchoFX>(true)) engine::DestroyImmediate(nested);
        for (auto* animator : echo->GetComponentsInChildren<engine::anim::Animator>(true))
            engine::DestroyImmediate(animator);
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
