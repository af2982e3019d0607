/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and keeps the object's
 * local x and y in step with them. SyncTransform works both ways: it reads a direct move of the
 * transform back into anchoredPosition_, then writes the position the layout gives and remembers
 * it for the next comparison. Setters sync before a change and again after it, then mark layout
 * work through Changed. Sizes come from a walk up the parents in rect() and need no sync, while
 * world-space queries run SyncChain first because they depend on the ancestors' positions too.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace engine::ui {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
ObjectHandle ParentHandle(const Transform* t) {
    return t->parent() ? t->parent()->gameObject()->Handle() : ObjectHandle{};
}
} // namespace

// The last-sync values come along, but keepAnchored_ is set so that the first sync skips the
// read-back. Otherwise the copy's new parent would count as a re-parent and the anchored position
// would be recomputed from the local one.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other), anchorMin_(other.anchorMin_), anchorMax_(other.anchorMax_), pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_), sizeDelta_(other.sizeDelta_), synced_(other.synced_),
      keepAnchored_(true), lastWritten_(other.lastWritten_), lastReference_(other.lastReference_),
      lastParent_(other.lastParent_) {}

RectTransform* RectTransform::Ensure(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>()) return rt;
    return object->AddComponent<RectTransform>();
}

// Looks at the direct parent only, so an object without a RectTransform in between cuts this
// element off from any higher up.
RectTransform* RectTransform::parentRect() const {
    const Transform* t = transform();
    if (!t || !t->parent()) return nullptr;
    return t->parent()->gameObject()->GetComponent<RectTransform>();
}

Rect RectTransform::ParentRectOrEmpty() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

// Recurses up the parents, since a stretched size depends on theirs. Under a parent 400 wide,
// anchors 0 to 1 and a size delta of -20 give width 380, and pivot 0.5 puts x at -190.
Rect RectTransform::rect() const {
    Rect parent = ParentRectOrEmpty();
    Vec2 size = Mul(anchorMax_ - anchorMin_, {parent.width, parent.height}) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot picks the point between the anchors: for a parent from x -200 with width 400, anchors
// 0 to 1 and pivot 0.25 give -200 + 100 = -100.
Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vec2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Vec2{parentRect.x, parentRect.y} + Mul(anchor, {parentRect.width, parentRect.height});
}

void RectTransform::SyncTransform() {
    RectTransform* p = parentRect();
    SyncTransform(p ? p->rect() : Rect{}, p != nullptr);
}

void RectTransform::SyncTransform(const Rect& parentRect, bool hasParent) {
    Transform* t = transform();
    if (!t) return;
    // Without a parent rectangle there is nothing to lay out against: the transform leads.
    if (!hasParent) {
        // With synced_ cleared, the next sync under a parent rectangle skips the read-back and
        // places the element by its stored anchored position.
        synced_ = false;
        keepAnchored_ = false;
        return;
    }
    const Vec3 local = t->localPosition();
    const ObjectHandle parent = ParentHandle(t);
    const Vec2 reference = AnchorReference(parentRect);
    if (synced_ && !keepAnchored_) {
        // After a re-parent the local position is measured against the new reference. After a
        // plain move it is measured against the old one, which was in force when the move was
        // made: reference 50, written 60, moved to 75 gives 25, and if the reference is 80 by now,
        // 105 is written.
        if (parent != lastParent_)
            anchoredPosition_ = local.xy() - reference;
        else if (local.x != lastWritten_.x || local.y != lastWritten_.y)
            anchoredPosition_ = local.xy() - lastReference_;
    }
    const Vec2 wanted = reference + anchoredPosition_;
    if (wanted.x != local.x || wanted.y != local.y) t->SetLocalPosition({wanted.x, wanted.y, local.z});
    lastWritten_ = wanted;
    lastReference_ = reference;
    lastParent_ = parent;
    synced_ = true;
    keepAnchored_ = false;
}

void RectTransform::Changed(bool shape) {
    Transform* t = transform();
    if (!t) return;
    // A new size or anchors move everything under it; a new position only matters to a parent
    // that places its children (a grid puts a moved cell back).
    if (shape) t->MarkLayout(Transform::LAYOUT_SUBTREE);
    if (Transform* p = t->parent()) p->MarkLayout(Transform::LAYOUT_CONTROLLERS);
}

void RectTransform::SyncChain() {
    std::vector<RectTransform*> chain;
    for (RectTransform* rt = this; rt; rt = rt->parentRect()) chain.push_back(rt);
    // Runs from the far end of the chain, so ancestors are placed before their descendants.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncTransform();
}

void RectTransform::SetAnchorMin(Vec2 value) {
    // Settles a pending re-parent while the old anchors still apply; its read-back uses the
    // current reference, which the new value shifts.
    SyncTransform();
    if (anchorMin_ == value) return;
    anchorMin_ = value;
    SyncTransform();
    Changed(true);
}

void RectTransform::SetAnchorMax(Vec2 value) {
    SyncTransform();
    if (anchorMax_ == value) return;
    anchorMax_ = value;
    SyncTransform();
    Changed(true);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SyncTransform();
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    SyncTransform();
    Changed(true);
}

void RectTransform::SetPivot(Vec2 value) {
    SyncTransform();
    if (pivot_ == value) return;
    pivot_ = value;
    SyncTransform();
    Changed(true);
}

Vec2 RectTransform::anchoredPosition() {
    SyncTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Without this sync, the one below would read a pending direct move back over the value just
    // set.
    SyncTransform();
    if (anchoredPosition_ == value) return;
    anchoredPosition_ = value;
    SyncTransform();
    Changed(false);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    SyncTransform();
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    SyncTransform();
    Changed(true);
}

Vec2 RectTransform::offsetMin() {
    SyncTransform();
    return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

// Moves one corner and leaves the other in place. With position 0, size 100 and pivot 0.5 the
// offset is -50; setting -30 gives size 80 and position 10, so the upper corner stays at 50.
void RectTransform::SetOffsetMin(Vec2 value) {
    SyncTransform();
    Vec2 offset = value - (anchoredPosition_ - Mul(sizeDelta_, pivot_));
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + Mul(offset, Vec2{1, 1} - pivot_);
    SyncTransform();
    if (offset != Vec2{0, 0}) Changed(true);
}

Vec2 RectTransform::offsetMax() {
    SyncTransform();
    return anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    SyncTransform();
    Vec2 offset = value - (anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_));
    sizeDelta_ = sizeDelta_ + offset;
    anchoredPosition_ = anchoredPosition_ + Mul(offset, pivot_);
    SyncTransform();
    if (offset != Vec2{0, 0}) Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRectOrEmpty();
    Vec2 delta = sizeDelta_;
    if (axis == Axis::HORIZONTAL)
        delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) {
    SyncChain();
    Rect r = rect();
    const Transform* t = transform();
    const Vec3 local[4] = {
        {r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    for (int i = 0; i < 4; ++i) corners[i] = t ? t->TransformPoint(local[i]) : local[i];
}

Rect RectTransform::GetScreenRect() {
    Vec3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec3& p : c) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    SyncChain();
    const Transform* t = transform();
    return t ? t->InverseTransformPoint({screenPoint.x, screenPoint.y, 0}).xy() : screenPoint;
}

// Tests in the element's own space, so a turned element is hit by its real shape and not by its
// bounding box.
bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) {
    return rect().Contains(ScreenToLocal(screenPoint));
}

} // namespace engine::ui
