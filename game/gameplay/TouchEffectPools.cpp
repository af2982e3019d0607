/*
 * Plays note splashes from pools that are built on first use and kept by key. AddTouchEffect
 * checks the player's setting and picks a template, then Play takes an object from that template's
 * pool, starts it and schedules its return.
 */
#include "game/gameplay/TouchEffectPools.h"

#include "engine/debug/Log.h"
#include "game/core/settings/SettingController.h"
#include "game/presentation/TouchEffect.h"

namespace game {

// Templates whose effects share an id share one pool, filled from whichever came first. A template
// without the component and named "Spark" gets the key "#Spark", which keeps it apart from an
// effect whose id is "Spark".
SceneObjectPool* TouchEffectPools::GetTouchEffectPool(engine::GameObject* templ) {
    if (!templ) return nullptr;
    const auto* effect = templ->GetComponent<TouchEffect>();
    // A template without the component still gets a pool of its own, by its name.
    const std::string key = effect ? effect->id : "#" + templ->name;
    // Indexing adds an empty entry for a new key, and the reference lets the block below fill it
    // in place.
    auto& pool = pools_[key];
    if (!pool) {
        pool = std::make_unique<SceneObjectPool>();
        engine::GameObject* parent = owner.Get();
        pool->InstantiateIntoPool(templ, parent ? parent->transform() : nullptr);
    }
    return pool.get();
}

engine::GameObject* TouchEffectPools::ChooseTemplate(engine::GameObject* given,
                                                     engine::GameObject* stageEffect,
                                                     engine::GameObject* defaultEffect) {
    // The note's own template wins, then the stage's, then the default; if all are null, Play
    // returns null.
    if (given) return given;
    return stageEffect ? stageEffect : defaultEffect;
}

engine::GameObject* TouchEffectPools::Play(engine::GameObject* templ, engine::Vec3 localPosition, int lane,
                                           int direction) {
    SceneObjectPool* pool = GetTouchEffectPool(templ);
    if (!pool) return nullptr;
    engine::GameObject* splash = pool->GetPooledObject();
    if (!splash) {
        ENGINE_LOG_WARN("[TouchEffectPools] no splash of '{}' available", templ->name);
        return nullptr;
    }
    splash->transform()->SetLocalPosition(localPosition);
    if (auto* effect = splash->GetComponent<TouchEffect>()) {
        effect->SetEffectDirection(direction);
        effect->Play(lane);
        // The delay is read after Play has run on the splash.
        pool->ReturnAfterDelay(splash, effect->time_);
    }
    return splash;
}

engine::GameObject* TouchEffectPools::AddTouchEffect(engine::GameObject* given,
                                                     engine::GameObject* stageEffect,
                                                     engine::GameObject* defaultEffect,
                                                     engine::Vec3 localPosition, int lane, int direction) {
    // Checked first, so no pool is built while splashes are switched off.
    if (!SettingController::IsShowNoteSplash()) return nullptr;
    return Play(ChooseTemplate(given, stageEffect, defaultEffect), localPosition, lane, direction);
}

void TouchEffectPools::Clear() {
    // Pooled objects are destroyed before their pools are dropped. Pool pointers obtained earlier
    // must not be used afterwards; the next request builds a new pool.
    for (auto& [key, pool] : pools_) pool->DestroyAll();
    pools_.clear();
}

} // namespace game
