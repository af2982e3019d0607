/*
 * Keeps an object's ties to its scene, its components and the world consistent as it is activated,
 * reparented or given a component. The code here updates the object's own fields and the scene's
 * root list, then calls the world to activate components, move objects between scenes and follow
 * up active-state changes. An object's position in the root list serves as its index among the
 * roots.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string objectName) : transform_(this) {
    name = std::move(objectName);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
    return World::Instance().CreateObject(std::move(objectName), parent);
}

GameObject* GameObject::Find(std::string_view objectName) {
    GameObject* found = nullptr;
    World::Instance().ForEachObject([&](GameObject* go) {
        // The walk goes on after a match, so testing found is what keeps the first one.
        if (!found && go->activeInHierarchy() && go->name == objectName) found = go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    GameObject* found = nullptr;
    World::Instance().ForEachObject([&](GameObject* go) {
        if (!found && go->activeInHierarchy() && go->tag == t) found = go;
    });
    return found;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    transform_.MarkLayout(Transform::LAYOUT_SUBTREE);
    if (Transform* p = transform_.parent()) p->MarkLayout(Transform::LAYOUT_CONTROLLERS);
    World::Instance().OnHierarchyActiveChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    c->ownerSequence_ = sequence_;
    c->sequence_ = World::NextSequence();
    // Owner, sequence and name are filled in, and the component listed, before activation, because
    // its first callbacks may already look up siblings through the owner. The name is a copy taken
    // now.
    c->name = name;
    components_.push_back(std::move(component));
    transform_.MarkLayout(Transform::LAYOUT_SUBTREE);
    if (activeInHierarchy_) World::Instance().ActivateComponent(c);
}

void GameObject::OnParentChanged(bool /*wasActiveInHierarchy*/) {
    Transform* p = transform_.parent();
    Scene* target = p ? p->gameObject()->scene_ : scene_;
    // Leaves the old root list while scene_ still names that scene; this also prevents a double
    // entry when a root is appended again below.
    if (scene_) {
        auto& roots = scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    }
    if (target != scene_) World::Instance().MoveToScene(this, target);
    if (!p && scene_) scene_->roots_.push_back(this);
    World::Instance().OnHierarchyActiveChanged(this);
}

int GameObject::RootIndex() const {
    if (!scene_) return 0;
    auto& roots = scene_->roots_;
    // An object missing from the list yields the list's size.
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetRootIndex(int index) {
    if (!scene_) return;
    auto& roots = scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    // Clamped against the list without this object: moving A to 5 in A, B, C clamps to 2 and gives
    // B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

} // namespace engine
