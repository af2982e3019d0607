#pragma once
// Component: behaviour attached to a game object. Subclasses override the lifecycle hooks; the
// engine calls them in a fixed order (see Engine.h): Awake and OnEnable when the component
// becomes live on an active object, Start before its first Update, then Update / LateUpdate /
// FixedUpdate each frame, OnDisable when it stops being live, OnDestroy when it is destroyed.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace engine {

class GameObject;
class Transform;

/// Base of all components.
class Component : public Object {
public:
    Component() = default;
    /// Copies the fields of a component for Instantiate; the copy belongs to no object yet.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    /// The game object this component is attached to (null only while a copy is being made).
    GameObject* gameObject() const { return owner_; }
    /// The transform of its game object.
    Transform* transform() const;
    /// Whether the component itself is enabled.
    bool enabled() const { return enabled_; }
    /// Enables or disables the component (OnEnable / OnDisable follow when its object is active).
    void SetEnabled(bool value);
    /// Enabled, on an active object, and not destroyed.
    bool isActiveAndEnabled() const;

    /// First component of type T on the same object, or null.
    template <class T>
    T* GetComponent() const;

    /// Starts a routine hosted by this component: it runs until it ends, the component is
    /// destroyed or its object deactivated. Runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    /// Stops one routine started on this component.
    void StopCoroutine(RoutineHandle handle);
    /// Stops every routine started on this component.
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// A copy of this component for Instantiate; null when the type cannot be copied.
    /// ENGINE_COMPONENT(Type) defines it from the copy constructor.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; ///< OnEnable called and OnDisable not yet
    bool startQueued_ = false;
};

} // namespace engine

/// Puts in a component class the Clone that copies it with its copy constructor.
#define ENGINE_COMPONENT(Type)                                                                               \
    std::unique_ptr<::engine::Component> Clone() const override {                                            \
        return std::make_unique<Type>(*this);                                                                \
    }
