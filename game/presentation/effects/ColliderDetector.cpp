/*
 * Keeps one list of enabled detectors, shared by all instances, which each detector walks on its
 * fixed step to compare areas with the others. Awake turns paths into trigger references, and
 * OnEnable and OnDisable add and remove the list entry. FixedUpdate remembers in touching_ who
 * overlapped before, so triggers fire once when an overlap begins and not on each step it lasts.
 * The test is one-sided: this object's otherIDs must list the other's myID, whatever the other
 * lists.
 */
#include "game/presentation/effects/ColliderDetector.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"

#include <algorithm>

namespace game {

namespace {
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap. With x 0, width 2
    // against x 2, the test 2 < 0 + 2 fails.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
} // namespace

void ColliderDetector::FireTriggers() {
    for (const auto& ref : triggers)
        if (auto* trigger = ref.Get()) trigger->Trigger();
}

std::optional<engine::Rect> ColliderDetector::Area() const {
    std::optional<engine::Rect> area;
    // Grows one rectangle around all the sprites, gaps included. {0, 0, 2, 2} joined with {1, -1,
    // 3, 1} gives corners (0, -1) and (4, 2), so {0, -1, 4, 3}.
    for (auto* sprite : gameObject()->GetComponentsInChildren<engine::gfx::SpriteRenderer>(false)) {
        const engine::Rect r = sprite->bounds();
        if (!area) {
            area = r;
            continue;
        }
        const float x0 = std::min(area->x, r.x), y0 = std::min(area->y, r.y);
        const float x1 = std::max(area->x + area->width, r.x + r.width);
        const float y1 = std::max(area->y + area->height, r.y + r.height);
        area = engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return area;
}

void ColliderDetector::Awake() {
    // Appends to the list, so triggers already there stay first. A path that finds nothing is
    // skipped, and one path can add several triggers.
    for (const std::string& path : triggerPaths)
        if (engine::Transform* found = gameObject()->transform()->Find(path))
            for (DoTrigger* trigger : found->gameObject()->GetComponents<DoTrigger>())
                triggers.emplace_back(trigger);
}

void ColliderDetector::OnEnable() {
    // The list holds raw pointers, so a detector must be in it once at most and leave it through
    // OnDisable.
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}

void ColliderDetector::OnDisable() {
    std::erase(enabled_, this);
    // Forgetting the overlaps makes a detector that is enabled again inside another one fire anew.
    touching_.clear();
}

void ColliderDetector::FixedUpdate() {
    const std::optional<engine::Rect> mine = Area();
    // A fired trigger may enable, disable or destroy detectors: walk a checked copy.
    const std::vector<engine::Ref<ColliderDetector>> others(enabled_.begin(), enabled_.end());
    for (const auto& ref : others) {
        ColliderDetector* other = ref.Get();
        if (!other || other == this || !other->isActiveAndEnabled()) continue;
        const bool listed = std::find(otherIDs.begin(), otherIDs.end(), other->myID) != otherIDs.end();
        const auto known = std::find(touching_.begin(), touching_.end(), other);
        // The other's sprites are walked only when its id is listed and this object has an area;
        // otherwise there is no overlap.
        const std::optional<engine::Rect> theirs = listed && mine ? other->Area() : std::nullopt;
        const bool overlapping = theirs && Overlap(*mine, *theirs);
        if (overlapping && known == touching_.end()) {
            // Recorded before firing, so the overlap is already known while the triggers run.
            touching_.emplace_back(other);
            FireTriggers();
        } else if (!overlapping && known != touching_.end()) {
            touching_.erase(known);
        }
    }
    // Drops references to detectors that no longer exist; the loop above skips those and cannot
    // remove them.
    std::erase_if(touching_, [](const auto& r) { return !r; });
}

void ColliderDetector::describe(engine::res::Fields<ColliderDetector>& f) {
    // The data key "triggers" fills the path list; the references themselves come from Awake.
    f.Field("myID", &ColliderDetector::myID)
        .Field("otherIDs", &ColliderDetector::otherIDs)
        .Field("triggers", &ColliderDetector::triggerPaths);
}

} // namespace game
