#pragma once
// A pool of copies of one template, split into a free list and an active list, so that play makes
// no scene objects after loading. Taking activates a free copy or grows the pool by one copy under
// the same parent; returning moves a copy back to the free list.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

/// Reusable scene objects of one kind.
class SceneObjectPool {
public:
    using Handle = engine::Ref<engine::GameObject>;

    SceneObjectPool() = default;
    explicit SceneObjectPool(std::function<void(engine::GameObject*)> onCreate)
        : onCreate(std::move(onCreate)) {}
    // Copies point back at their pool, so a pool stays where it was made.
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    /// Makes `count` inactive copies, one per frame (nothing when `count` are already free).
    /// Start it on one of the caller's components.
    engine::Routine PreCache(engine::GameObject* templ, engine::Transform* parent, int count);
    /// Makes one inactive copy under `parent`.
    void InstantiateIntoPool(engine::GameObject* templ, engine::Transform* parent);
    /// Takes a free copy (activated), growing the pool when none is left; null when it cannot grow.
    engine::GameObject* GetPooledObject();
    /// Appends an object to the active list, unchecked.
    void AddActive(engine::GameObject* object);
    /// Moves an object to the free list (once); does not deactivate it.
    void ReturnToPool(engine::GameObject* object);
    /// Sets the object's active state, then returns it.
    void ReturnToPoolSetActive(engine::GameObject* object, bool active);
    /// Returns the object after `delay` seconds of game time (nothing when delay <= 0).
    void ReturnAfterDelay(engine::GameObject* object, float delay);
    /// Deactivates and frees every active object, in hand-out order.
    void ReturnAll();
    /// Destroys every copy now and empties both lists.
    void DestroyAll();

    const std::vector<Handle>& freeObjects() const { return freeObjects_; }
    const std::vector<Handle>& activeObjects() const { return activeObjects_; }
    /// The template of the last copy made.
    engine::GameObject* templateObject() const { return template_.Get(); }

    /// Called with every new copy right after it is made.
    std::function<void(engine::GameObject*)> onCreate;

private:
    // Delayed returns wait in one list that a single routine drains, started when the list fills
    // and ending when it empties: a hit's splash then costs no routine and no callback of its own.
    struct PendingReturn {
        Handle object;
        double due = 0;         ///< game time at which it goes back
        std::int64_t frame = 0; ///< frame it was asked in; checked from the next one
    };
    static engine::Routine DrainReturns(SceneObjectPool* pool, std::weak_ptr<int> alive);

    std::vector<PendingReturn> pending_;
    bool draining_ = false;
    Handle template_;
    std::vector<Handle> freeObjects_;
    std::vector<Handle> activeObjects_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); ///< lets delayed returns see a gone pool
};

} // namespace game
