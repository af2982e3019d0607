#pragma once
// Component: behaviour attached to a game object. Subclasses override the lifecycle hooks; the
// engine calls them in a fixed order (see Engine.h): Awake and OnEnable when the component
// becomes live on an active object, Start before its first Update, then Update / LateUpdate /
// FixedUpdate each frame, OnDisable when it stops being live, OnDestroy when it is destroyed.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;

/// The per-frame calls a component type defines; the world lists a started component only for
/// those, so a frame walks the few components that have work instead of every object.
enum ComponentHook : std::uint8_t {
    HOOK_UPDATE = 1,
    HOOK_LATE_UPDATE = 2,
    HOOK_FIXED_UPDATE = 4,
    HOOK_ALL = HOOK_UPDATE | HOOK_LATE_UPDATE | HOOK_FIXED_UPDATE,
};

/// Base of all components.
class Component : public Object {
public:
    Component() = default;
    /// Copies the fields of a component for Instantiate; the copy belongs to no object yet.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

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
    /// Its place in the order of attachment among the run's components (later attached, larger).
    std::uint64_t attachSequence() const { return sequence_; }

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

    /// This component as a T, or null: a component added as a T answers without a dynamic_cast,
    /// and so does a mismatch when T is final.
    template <class T>
    T* As() {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (type_ == &typeKey<T>) return static_cast<T*>(this);
            if constexpr (std::is_final_v<T>)
                if (type_ != nullptr) return nullptr;
        }
        return dynamic_cast<T*>(this);
    }

    /// The per-frame calls type T defines (a type whose hook cannot be named here counts as
    /// defining it: the call then costs a no-op, never a missed frame).
    template <class T>
    static constexpr std::uint8_t HooksOf();

private:
    friend class World;
    friend class GameObject;
    /// One address per component type: the type a component was added as.
    template <class T>
    static constexpr char typeKey = 0;
    GameObject* owner_ = nullptr;
    const void* type_ = nullptr;      ///< &typeKey<its type>, or null when added untyped
    std::uint64_t ownerSequence_ = 0; ///< its object's creation order (see World's hook lists)
    std::uint64_t sequence_ = 0;      ///< order of attachment among the run's components
    std::uint8_t hooks_ = HOOK_ALL;   ///< kept by copies, so a clone keeps its type's hooks
    std::uint8_t listed_ = 0;         ///< the world's hook lists it is in
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; ///< OnEnable called and OnDisable not yet
    bool startQueued_ = false;
};

template <class T>
constexpr std::uint8_t Component::HooksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    using Inherited = void (Component::*)();
    // `&T::Update` has Component's type unless T, or a class between, overrides it.
    std::uint8_t hooks = 0;
    if constexpr (!requires { &T::Update; })
        hooks |= HOOK_UPDATE;
    else if constexpr (!std::is_same_v<decltype(&T::Update), Inherited>)
        hooks |= HOOK_UPDATE;
    if constexpr (!requires { &T::LateUpdate; })
        hooks |= HOOK_LATE_UPDATE;
    else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Inherited>)
        hooks |= HOOK_LATE_UPDATE;
    if constexpr (!requires { &T::FixedUpdate; })
        hooks |= HOOK_FIXED_UPDATE;
    else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Inherited>)
        hooks |= HOOK_FIXED_UPDATE;
    return hooks;
}

} // namespace engine

/// Puts in a component class the Clone that copies it with its copy constructor.
#define ENGINE_COMPONENT(Type)                                                                               \
    std::unique_ptr<::engine::Component> Clone() const override {                                            \
        return std::make_unique<Type>(*this);                                                                \
    }
