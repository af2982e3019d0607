#pragma once
// GameObject: a named node of a scene with a transform and components.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

/// A scene object.
class GameObject : public Object {
public:
    /// Use GameObject::Create; constructed by the world only.
    explicit GameObject(std::string objectName);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Makes a new active object in the active scene, under `parent` when given.
    static GameObject* Create(std::string objectName = "GameObject", Transform* parent = nullptr);
    /// First active object with this name in the loaded scenes, or null.
    static GameObject* Find(std::string_view objectName);
    /// First active object with this tag, or null.
    static GameObject* FindWithTag(std::string_view tag);

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    /// Its own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and all its ancestors.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates (OnEnable/OnDisable run for the subtree whose state changes).
    void SetActive(bool value);
    /// The scene it belongs to.
    Scene* scene() const { return scene_; }

    /// Adds a component; Awake and OnEnable run at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Component* base = raw;
        base->type_ = &Component::typeKey<T>;
        base->hooks_ = Component::HooksOf<T>();
        Attach(std::move(c));
        return raw;
    }
    /// Adds an already made component (used by copies and data templates).
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    /// First component of type T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c && !c->IsDestroyRequested())
                if (auto* t = c->template As<T>()) return t;
        return nullptr;
    }
    /// All components of type T.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c && !c->IsDestroyRequested())
                if (auto* t = c->template As<T>()) out.push_back(t);
        return out;
    }
    /// First component of type T on this object or below (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// All components of type T on this object and below.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The same, written over `out`: a buffer kept across frames makes the search allocate nothing.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    /// First component of type T on this object or above.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    /// The component slots (may hold nulls until the end of the frame).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (c && !c->IsDestroyRequested())
                if (auto* t = c->template As<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    int RootIndex() const;
    void SetRootIndex(int index);

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    std::size_t worldIndex_ = 0; ///< position in the world's object list
    std::uint64_t sequence_ = 0; ///< order of creation: the world's call order
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

} // namespace engine
