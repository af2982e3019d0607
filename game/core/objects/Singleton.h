#pragma once
// Bases of the run-long services, each reached through T::Instance().
//  - Singleton<T>: found or created on first access under a lock, logged, kept across scene
//    loads; a freshly created instance initialises itself in OnInstanceCreated. Every new object
//    of the type records itself as the instance in Awake (a subclass that overrides Awake without
//    calling the base does not, and becomes the instance only when Instance finds it).
//  - SingletonComponent<T>: found or created on first access without lock or log, kept across
//    loads; a later copy removes itself on creation. EnsureSingleInstance answers whether this
//    object is the instance, so that a copy being removed can skip the rest of its own set-up.

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/debug/Log.h"
#include "game/core/objects/TypeName.h"

#include <mutex>

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    /// The instance; never null.
    static T* Instance() {
        std::lock_guard guard(lock_);
        if (T* existing = instance_.Get()) return existing;
        std::vector<T*> found = engine::FindObjectsOfType<T>();
        if (found.size() > 1) {
            ENGINE_LOG_ERROR("[Singleton] Something went really wrong  - there should never be more than 1 "
                             "singleton! Reopening the scene might fix it.");
            instance_ = found.front();
        } else if (found.empty()) {
            engine::GameObject* go = engine::GameObject::Create("(singleton) " + SimpleTypeName<T>());
            T* created = go->template AddComponent<T>();
            instance_ = created;
            static_cast<Singleton<T>*>(created)->OnInstanceCreated();
            engine::DontDestroyOnLoad(go);
            ENGINE_LOG_DEBUG("[Singleton] An instance of {} is needed in the scene, so '{}' was created with "
                             "DontDestroyOnLoad.",
                             SimpleTypeName<T>(), go->name);
        } else {
            instance_ = found.front();
            ENGINE_LOG_DEBUG("[Singleton] Using instance already created: {}",
                             found.front()->gameObject()->name);
            engine::DontDestroyOnLoad(found.front()->gameObject());
        }
        return instance_.Get();
    }

    /// Records this object as the instance.
    void Awake() override { instance_ = static_cast<T*>(this); }

protected:
    /// Called once on an instance that Instance itself created, before it is returned.
    virtual void OnInstanceCreated() {}

private:
    static inline engine::Ref<T> instance_;
    static inline std::recursive_mutex lock_; // OnInstanceCreated may reach other singletons
};

template <class T>
class SingletonComponent : public engine::Component {
public:
    /// The instance; never null. Main thread only.
    static T* Instance() {
        if (!instance_) {
            T* found = engine::FindObjectOfType<T>();
            if (!found) found = engine::GameObject::Create(SimpleTypeName<T>())->template AddComponent<T>();
            // Adding the component ran its Awake, which may have recorded it already.
            if (!instance_) instance_ = found;
        }
        engine::DontDestroyOnLoad(instance_->gameObject());
        return instance_.Get();
    }

    /// Keeps the first instance; a later copy removes itself.
    void Awake() override { EnsureSingleInstance(); }

protected:
    /// True when this object is the instance; otherwise removes this component (at the end of the
    /// frame) and answers false, so the caller can stop its own set-up.
    bool EnsureSingleInstance() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Destroy(this);
        return false;
    }

private:
    static inline engine::Ref<T> instance_;
};

} // namespace game
