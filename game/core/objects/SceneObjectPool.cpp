/*
 * Hands out reusable copies of a template and takes them back. New copies join the back of the
 * free list, are taken from its front into the active list, and come back through ReturnToPool, at
 * once or after a delay. Delayed returns share one pending list, worked off by a single routine on
 * the CoroutineFunction host, which stops once the pool is gone. Listed objects may be destroyed
 * elsewhere, so handles are checked before they are handed out.
 */
#include "game/core/objects/SceneObjectPool.h"

#include "engine/core/Objects.h"
#include "engine/time/Time.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/objects/CoroutineFunction.h"
#include "game/core/objects/PoolItemComponent.h"

#include <algorithm>
#include <string>

namespace game {

void SceneObjectPool::InstantiateIntoPool(engine::GameObject* templ, engine::Transform* parent) {
    if (!templ) return;
    engine::GameObject* copy = engine::Instantiate(templ, parent);
    copy->SetActive(false);
    freeObjects_.push_back(copy);
    if (auto* item = copy->GetComponent<PoolItemComponent>()) item->pool = this;
    // By now the copy is inactive, listed as free and, if it has the item component, linked to
    // this pool, so the callback sees a finished entry.
    if (onCreate) onCreate(copy);
    template_ = templ;
}

engine::Routine SceneObjectPool::PreCache(engine::GameObject* templ, engine::Transform* parent, int count) {
    // The free list is measured just once and not topped up: with 3 free and a count of 5, the
    // loop adds 5 more, giving 8 if none is taken meanwhile.
    if (static_cast<int>(freeObjects_.size()) >= count) co_return;
    GameLog::Log("PreCachedCor name : " + (templ ? templ->name : std::string()) +
                 " count = " + std::to_string(count));
    Handle t(templ);
    engine::Ref<engine::GameObject> p(parent ? parent->gameObject() : nullptr);
    // Tells a fill that was asked for without a parent, which may go on, from one whose parent has
    // since been destroyed, which must stop.
    bool hadParent = parent != nullptr;
    for (int i = 0; i < count; ++i) {
        if (!t || (hadParent && !p)) co_return; // the template or parent went away while filling
        InstantiateIntoPool(t.Get(), p ? p->transform() : nullptr);
        co_await engine::NextFrame{};
    }
}

engine::GameObject* SceneObjectPool::GetPooledObject() {
    for (;;) {
        while (!freeObjects_.empty()) {
            Handle h = freeObjects_.front();
            freeObjects_.erase(freeObjects_.begin());
            engine::GameObject* go = h.Get();
            if (!go) continue; // destroyed from outside
            activeObjects_.push_back(h);
            go->SetActive(true);
            return go;
        }
        engine::GameObject* firstActive = activeObjects_.empty() ? nullptr : activeObjects_.front().Get();
        // Growth copies the template, or the oldest active object when the template is unset or
        // gone. The new copy lands in the free list, and the next round of the outer loop hands it
        // out.
        engine::GameObject* source = template_ ? template_.Get() : firstActive;
        engine::Transform* parent = nullptr;
        if (firstActive)
            parent = firstActive->transform()->parent();
        else if (template_)
            parent = template_->transform()->parent();
        // A source at the scene root has no parent to grow under, so the caller must be ready for
        // null.
        if (!source || !parent) return nullptr;
        GameLog::Log("getInCache overloaded : " + source->name + " : " +
                     std::to_string(activeObjects_.size()));
        InstantiateIntoPool(source, parent);
    }
}

void SceneObjectPool::AddActive(engine::GameObject* object) {
    activeObjects_.push_back(object);
}

void SceneObjectPool::ReturnToPool(engine::GameObject* object) {
    if (!object) return;
    auto same = [object](const Handle& h) { return h.Get() == object; };
    if (auto it = std::find_if(activeObjects_.begin(), activeObjects_.end(), same);
        it != activeObjects_.end())
        activeObjects_.erase(it);
    // A second return of the same object changes nothing; listed twice, it would be handed to two
    // users at once.
    if (std::none_of(freeObjects_.begin(), freeObjects_.end(), same)) freeObjects_.push_back(object);
}

void SceneObjectPool::ReturnToPoolSetActive(engine::GameObject* object, bool active) {
    if (!object) return;
    object->SetActive(active);
    ReturnToPool(object);
}

void SceneObjectPool::ReturnAfterDelay(engine::GameObject* object, float delay) {
    if (delay <= 0 || !object) return;
    pending_.push_back({Handle(object), engine::Time::time() + delay, engine::Time::frameCount()});
    if (draining_) return;
    draining_ = true;
    CoroutineFunction::Instance()->StartCoroutine(DrainReturns(this, alive_));
}

engine::Routine SceneObjectPool::DrainReturns(SceneObjectPool* pool, std::weak_ptr<int> alive) {
    // Each return is checked from the frame after it was asked, as a wait of that many seconds is.
    for (;;) {
        co_await engine::NextFrame{};
        // The raw pool pointer may be used only after this check, because the host can outlive the
        // pool.
        if (alive.expired()) co_return;
        const double now = engine::Time::time();
        const std::int64_t frame = engine::Time::frameCount();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pool->pending_.size(); ++i) {
            PendingReturn& p = pool->pending_[i];
            // Entries still waiting are shifted down in place: if the second of three is due, the
            // third moves to slot 1 and the list shrinks to 2.
            if (p.frame < frame && now >= p.due) {
                Handle object = std::move(p.object);
                if (object) pool->ReturnToPool(object.Get());
                if (alive.expired()) co_return;
            } else {
                if (kept != i) pool->pending_[kept] = std::move(p);
                ++kept;
            }
        }
        pool->pending_.resize(kept);
        if (pool->pending_.empty()) {
            // Clearing the flag lets the next ReturnAfterDelay start a new routine.
            pool->draining_ = false;
            co_return;
        }
    }
}

void SceneObjectPool::ReturnAll() {
    for (auto& h : activeObjects_) {
        if (h) h->SetActive(false);
        // Handles of destroyed objects are moved too; GetPooledObject drops them when it reaches
        // them.
        freeObjects_.push_back(h);
    }
    activeObjects_.clear();
}

void SceneObjectPool::DestroyAll() {
    for (auto& h : activeObjects_) engine::DestroyImmediate(h.Get());
    for (auto& h : freeObjects_) engine::DestroyImmediate(h.Get());
    // The template is kept, so the pool can still grow afterwards while that template exists.
    activeObjects_.clear();
    freeObjects_.clear();
}

} // namespace game
