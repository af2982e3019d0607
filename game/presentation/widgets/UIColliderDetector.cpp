/*
 * Fires an interface element's triggers at the moment its screen box begins to overlap another
 * element it waits for. Enabled detectors register with a single manager and leave it when
 * disabled; the manager compares them on each physics step. Each detector's otherColliders
 * remembers which overlaps have already fired, so a lasting overlap fires once and can fire again
 * only after the boxes were seen apart.
 */
#include "game/presentation/widgets/UIColliderDetector.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

void UIColliderDetector::OnTrigger() {
    for (const auto& ref : triggers)
        if (auto* trigger = ref.Get()) trigger->Trigger();
}

engine::Rect UIColliderDetector::Box() {
    if (!boxCollider) boxCollider = engine::ui::RectTransform::Ensure(gameObject());
    engine::ui::RectTransform* rt = boxCollider.Get();
    return rt ? rt->GetScreenRect() : engine::Rect{};
}

void UIColliderDetector::Start() {
    if (!boxCollider) boxCollider = gameObject()->GetComponent<engine::ui::RectTransform>();
}

void UIColliderDetector::OnEnable() {
    UIColliderDetectorManager* manager = UIColliderDetectorManager::Existing();
    if (!manager) manager = UIColliderDetectorManager::Instance();
    manager->Register(this);
}

void UIColliderDetector::OnDisable() {
    // Asks only for an existing manager, so disabling a detector does not create one just to leave
    // it.
    if (UIColliderDetectorManager* manager = UIColliderDetectorManager::Existing()) manager->Unregister(this);
}

bool UIColliderDetectorManager::Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so boxes that merely touch do not overlap: with a from x 0 to 10
    // and b starting at 10, b.x < a.x + a.width is 10 < 10, false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

UIColliderDetectorManager* UIColliderDetectorManager::Existing() {
    return existing_.Get();
}

void UIColliderDetectorManager::Register(UIColliderDetector* detector) {
    existing_ = this;
    if (std::find(detectors.begin(), detectors.end(), detector) == detectors.end())
        detectors.emplace_back(detector);
}

void UIColliderDetectorManager::Unregister(UIColliderDetector* detector) {
    std::erase_if(detectors, [detector](const auto& r) { return !r || r.Get() == detector; });
}

void UIColliderDetectorManager::FixedUpdate() {
    existing_ = this;
    std::erase_if(detectors, [](const auto& r) { return !r; });
    // Triggers may show or hide detectors: walk a copy.
    const std::vector<engine::Ref<UIColliderDetector>> list = detectors;
    for (const auto& iRef : list) {
        UIColliderDetector* i = iRef.Get();
        if (!i || i->triggers.empty()) continue;
        for (const auto& jRef : list) {
            UIColliderDetector* j = jRef.Get();
            if (!j || j == i) continue;
            // Matching is one-way: i must list j's myID, while j needs neither triggers nor i's
            // id.
            if (std::find(i->otherIDs.begin(), i->otherIDs.end(), j->myID) == i->otherIDs.end()) continue;
            const bool overlapping = Overlap(i->Box(), j->Box()) || Overlap(j->Box(), i->Box());
            auto known = std::find(i->otherColliders.begin(), i->otherColliders.end(), j);
            if (overlapping && known == i->otherColliders.end()) {
                i->OnTrigger();
                i->otherColliders.emplace_back(j);
            } else if (!overlapping && known != i->otherColliders.end()) {
                i->otherColliders.erase(known);
            }
        }
    }
}

} // namespace game
