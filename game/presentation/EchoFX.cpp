/*
 * Counts time and, when the interval has passed, poses a copy of the subject where the subject
 * stands, tints it and starts an alpha tween that hands it back at the end. A copy comes from the
 * pool when one is free and is cloned from the subject otherwise, so the pool grows only while
 * fades overlap. The tween outlives the call that starts it, so its callbacks look their objects
 * up again by handle each time.
 */
#include "game/presentation/EchoFX.h"

#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/ValueTweens.h"

namespace game {

// The pool is left out of this list on purpose: its default initializer then builds a new one, so
// two effects never share after-images. A field added to the class must be added here too, or a
// copy gets its default.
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
    // At most one after-image per step, and the excess is dropped: with an interval of 0.1, a step
    // of 0.25 leaves one and restarts the count from 0.
    if (spawnElapsed > timeBtwSpawns) {
        SpawnEcho();
        spawnElapsed = 0.0f;
    }
}

void EchoFX::SpawnEcho() {
    // A path that finds nothing is tried again at the next spawn; once found, the object is kept
    // and the path is not read again.
    if (!subject && !subjectPath.empty())
        if (engine::Transform* found = transform()->Find(subjectPath)) subject = found->gameObject();
    engine::GameObject* source = subject.Get();
    if (!source) return;
    auto* sourceSprite = source->GetComponent<engine::gfx::SpriteRenderer>();
    engine::GameObject* echo = echoPool->GetPooledObject();
    if (!echo) {
        // The clone gets the source's parent, so the local scale copied below means the same size
        // for both.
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
    // A reused copy was switched off when its last fade ended, so it must be switched on again.
    echo->SetActive(true);
    echo->transform()->SetPosition(source->transform()->position());
    echo->transform()->SetLocalScale(source->transform()->localScale());
    auto* sprite = echo->GetComponent<engine::gfx::SpriteRenderer>();
    if (!sprite) return;
    // This also restores the alpha that the previous fade took to 0; the new fade starts from the
    // alpha of colorChange.
    sprite->color = colorChange;
    if (sourceSprite) sprite->sprite = sourceSprite->sprite;
    // Handles, not Refs, in the callbacks: a trivially copyable capture of at most two words is
    // held inside the std::function, so an after-image allocates nothing.
    const engine::ObjectHandle fading = sprite->Handle();
    const engine::ObjectHandle held = echo->Handle();
    const engine::ObjectHandle self = Handle();
    auto spriteOf = [](engine::ObjectHandle h) {
        return static_cast<engine::gfx::SpriteRenderer*>(engine::ObjectRegistry::Get(h));
    };
    engine::tween::To(
        [fading, spriteOf] {
            auto* s = spriteOf(fading);
            return s ? s->color.a : 0.0f;
        },
        [fading, spriteOf](float a) {
            if (auto* s = spriteOf(fading)) s->color.a = a;
        },
        0.0f, timeExist)
        .OnComplete([self, held] {
            auto* done = static_cast<engine::GameObject*>(engine::ObjectRegistry::Get(held));
            if (!done) return;
            auto* fx = static_cast<EchoFX*>(engine::ObjectRegistry::Get(self));
            // If the effect is gone by now, its pool cannot be reached through it, so the copy is
            // just hidden.
            if (fx && fx->echoPool)
                fx->echoPool->ReturnToPoolSetActive(done, false);
            else
                done->SetActive(false);
        });
}

} // namespace game
