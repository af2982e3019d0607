#pragma once
// Position, rotation and scale of a game object, and its place in the parent/child tree.
// 2D: rotation is about z (degrees); x and y Euler angles are kept for data but do not turn.

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// The transform every game object has.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// The game object this transform belongs to.
    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    /// Local rotation about z in degrees.
    float localRotation() const { return localEuler_.z; }
    void SetLocalRotation(float degrees) { localEuler_.z = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    /// World position.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    /// World rotation about z in degrees.
    float rotation() const;
    void SetRotation(float degrees);
    /// World scale (product of the scales up the tree).
    Vec3 lossyScale() const;

    /// Maps a local point to world space.
    Vec3 TransformPoint(Vec3 local) const;
    /// Maps a world point to local space.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Moves by a world offset.
    void Translate(Vec3 by) { SetPosition(position() + by); }

    /// Parent transform, or null at the root.
    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The topmost ancestor (itself at the root).
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child by index, or null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// Direct child by name ("a/b" walks down), or null.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True when this is `other` or lies under it.
    bool IsChildOf(const Transform* other) const;

    /// What the UI layout pass has to do here since it last came by. Changes mark; the pass
    /// (engine/ui/Canvas) visits only marked paths, so a frame where nothing changed costs nothing.
    enum LayoutFlag : std::uint8_t {
        LAYOUT_SUBTREE = 1,     ///< this rectangle changed: lay it and everything under it out again
        LAYOUT_CONTROLLERS = 2, ///< its children or settings changed: run its layout controllers
        LAYOUT_BELOW = 4,       ///< something under it is marked
    };
    /// Adds `flags` here and tells every ancestor that something below waits.
    void MarkLayout(std::uint8_t flags);
    std::uint8_t layoutFlags() const { return layoutFlags_; }
    /// The flags, cleared (the layout pass takes them as it visits).
    std::uint8_t TakeLayoutFlags() {
        const std::uint8_t f = layoutFlags_;
        layoutFlags_ = 0;
        return f;
    }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    std::uint8_t layoutFlags_ = LAYOUT_SUBTREE; // a new object has never been laid out
};

} // namespace engine
