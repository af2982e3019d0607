#pragma once
// The game controller's pools of touch splashes, one per effect id, so that templates of the same
// effect share a pool and no splash is made during play once the pools are warm.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/objects/SceneObjectPool.h"

#include <map>
#include <memory>
#include <string>

namespace game {

/// Touch-effect pools keyed by TouchEffect::id.
class TouchEffectPools {
public:
    TouchEffectPools() = default;
    /// A copy (of a copied controller) starts without pools: the pools and their splashes belong
    /// to the original.
    TouchEffectPools(const TouchEffectPools& other) : owner(other.owner) {}
    TouchEffectPools& operator=(const TouchEffectPools&) = delete;

    /// Where new copies go (the game controller's object); set before the first use.
    engine::Ref<engine::GameObject> owner;

    /// The pool of a template's effect id, made with one inactive copy of the template under the
    /// owner the first time; null for a null template.
    SceneObjectPool* GetTouchEffectPool(engine::GameObject* templ);
    /// The template a splash uses: the given one, else the stage's, else the default.
    static engine::GameObject* ChooseTemplate(engine::GameObject* given, engine::GameObject* stageEffect,
                                              engine::GameObject* defaultEffect);
    /// One splash from the template's pool at `localPosition`, pointing `direction`, played for
    /// `lane` and returned to its pool after its time. Null when there is no template or the pool
    /// cannot give one.
    engine::GameObject* Play(engine::GameObject* templ, engine::Vec3 localPosition, int lane, int direction);
    /// The game controller's touch effect: nothing while the player's note-splash setting is off;
    /// otherwise Play with ChooseTemplate(given, stageEffect, defaultEffect).
    engine::GameObject* AddTouchEffect(engine::GameObject* given, engine::GameObject* stageEffect,
                                       engine::GameObject* defaultEffect, engine::Vec3 localPosition,
                                       int lane, int direction);
    /// Number of pools.
    std::size_t Count() const { return pools_.size(); }
    /// Destroys every splash and forgets the pools.
    void Clear();

private:
    std::map<std::string, std::unique_ptr<SceneObjectPool>> pools_;
};

} // namespace game
