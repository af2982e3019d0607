/*
 * Keeps each object's local position, rotation and scale, and computes world values by walking the
 * parent chain on every request; no world value is cached. Points go up through Apply level by
 * level and come down through Unapply in the opposite order. The tree edits also set layout flags,
 * so that the layout pass can find what changed. Parent and child links are changed together, and
 * SetParent refuses cycles, since the recursive walks would not end on one.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Applies scale, then rotation, then translation of one level.
// Most levels are not turned, and world positions are asked many times a frame: those skip the
// sine and cosine (which would be exactly 1 and 0).
Vec3 Apply(Vec3 p, Vec3 pos, float rotDeg, Vec3 scale) {
    // For example (1, 0) with scale 2, a turn of 90 degrees and position (5, 0) becomes (2, 0),
    // then (0, 2), then (5, 2).
    float sx = p.x * scale.x, sy = p.y * scale.y;
    if (rotDeg == 0.0f) return {pos.x + sx, pos.y + sy, pos.z + p.z * scale.z};
    float r = rotDeg * DEG_TO_RAD;
    float c = std::cos(r), s = std::sin(r);
    return {pos.x + sx * c - sy * s, pos.y + sx * s + sy * c, pos.z + p.z * scale.z};
}
// Undoes Apply step by step in reverse: subtract the position, turn back, divide by the scale. The
// point (5, 2) from the example above comes back as (1, 0).
Vec3 Unapply(Vec3 p, Vec3 pos, float rotDeg, Vec3 scale) {
    float dx = p.x - pos.x, dy = p.y - pos.y;
    // A zero scale has no inverse; dividing by 1 instead keeps the result finite.
    auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
    if (rotDeg == 0.0f) return {dx / safe(scale.x), dy / safe(scale.y), (p.z - pos.z) / safe(scale.z)};
    float r = -rotDeg * DEG_TO_RAD;
    float c = std::cos(r), s = std::sin(r);
    float rx = dx * c - dy * s, ry = dx * s + dy * c;
    return {rx / safe(scale.x), ry / safe(scale.y), (p.z - pos.z) / safe(scale.z)};
}
} // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = Apply(local, localPosition_, localEuler_.z, localScale_);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unapply(inParent, localPosition_, localEuler_.z, localScale_);
}

Vec3 Transform::position() const {
    // The local position is already expressed in the parent's space, so this object's own rotation
    // and scale play no part.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return localEuler_.z + (parent_ ? parent_->rotation() : 0.0f);
}

void Transform::SetRotation(float degrees) {
    // Angles simply add up the tree: under a parent at 30 degrees, asking for 90 stores 60.
    localEuler_.z = degrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    if (parent_) {
        Vec3 p = parent_->lossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

void Transform::MarkLayout(std::uint8_t flags) {
    layoutFlags_ |= flags;
    // The climb stops at the first ancestor that already has LAYOUT_BELOW, relying on everything
    // above it having been told before. Repeated marks in one branch therefore stay cheap.
    for (Transform* p = parent_; p && !(p->layoutFlags_ & LAYOUT_BELOW); p = p->parent_)
        p->layoutFlags_ |= LAYOUT_BELOW;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // Must come before parent_ is cleared, as the old parent has to lay out the children that
    // remain.
    parent_->MarkLayout(LAYOUT_CONTROLLERS);
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // World values are read while the old parent is still linked; after the detach they would come
    // out relative to nothing.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Marked after linking, so that the climb reaches the new ancestors.
    MarkLayout(LAYOUT_SUBTREE);
    if (parent_) parent_->MarkLayout(LAYOUT_CONTROLLERS);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
        // A world scale of 2 under a parent of world scale 4 is stored as 0.5.
        localScale_ = {worldScale.x / safe(ps.x), worldScale.y / safe(ps.y), worldScale.z / safe(ps.z)};
    }
    owner_->OnParentChanged(wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name == head) {
            if (slash == std::string_view::npos) return c;
            // Siblings may share a name, so a failed descent goes on to the next match: "a/b" is
            // found even if the first "a" has no "b".
            if (Transform* t = c->Find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_->SetRootIndex(index);
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts positions with this child already taken out: moving A to 1 in A, B, C gives
    // B, A, C. Indices beyond the end mean last, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    parent_->MarkLayout(LAYOUT_CONTROLLERS);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

} // namespace engine
