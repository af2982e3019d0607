/*
 * Listens to the scene's banner area and lifts a group of rows by one common amount. Clear
 * measures the rows as they stood before any lift, works out the lift wanted and moves them by the
 * difference, so repeated calls do not add up.
 */
#include "game/presentation/flow/BannerClearance.h"

#include "engine/core/GameObject.h"
#include "game/presentation/flow/BannerArea.h"

#include <algorithm>
#include <limits>

namespace game {

void BannerClearance::Start() {
    BannerArea* area = BannerArea::ins.Get();
    if (!area) return;
    engine::Ref<BannerClearance> self(this);
    engine::Ref<BannerArea> source(area);
    connection_ = area->onSizeChanged.Connect([self, source] {
        BannerClearance* clearance = self.Get();
        BannerArea* a = source.Get();
        // Without a banner CoveredHeight would still return its margin, so 0 is passed and the
        // reserved space decides.
        if (clearance && a) clearance->Clear(a->lastRatio > 0 ? a->CoveredHeight() : 0.0f);
    });
    // The area may have laid out before this connection was made.
    if (area->lastRatio > 0) Clear(area->CoveredHeight());
}

void BannerClearance::OnDestroy() {
    if (BannerArea* area = BannerArea::ins.Get()) area->onSizeChanged.Disconnect(connection_);
}

namespace {
// Distances from the canvas bottom of a top-anchored rect's lower and upper edges, as laid out
// before `lift`.
float Bottom(engine::ui::RectTransform& rect, float lift) {
    engine::ui::RectTransform* parent = rect.parentRect();
    const float height = parent ? parent->rect().height : 0.0f;
    // With a parent 1280 high, y -1000, no lift, height 80 and pivot 0.5: 1280 - 1000 - 40 = 240.
    return height + rect.anchoredPosition().y - lift - rect.sizeDelta().y * rect.pivot().y;
}
float Top(engine::ui::RectTransform& rect, float lift) {
    return Bottom(rect, lift) + rect.sizeDelta().y;
}
} // namespace

void BannerClearance::Clear(float covered) {
    reserved = std::max(reserved, covered);
    covered = reserved;
    constexpr float NONE = std::numeric_limits<float>::max();
    float lowest = NONE, highest = -NONE;
    for (const auto& ref : rows)
        if (engine::ui::RectTransform* row = ref.Get()) {
            lowest = std::min(lowest, Bottom(*row, lift));
            highest = std::max(highest, Top(*row, lift));
        }
    if (lowest == NONE) return;
    float room = NONE;
    for (const auto& ref : above)
        if (engine::ui::RectTransform* rect = ref.Get()) {
            const float bottom = Bottom(*rect, 0.0f);
            // One unit of tolerance lets touching edges count as above; rects lower than that do
            // not limit the room.
            if (bottom >= highest - 1.0f) room = std::min(room, bottom - highest);
        }
    // Lowest edge 60, covered 118 and room 40: 58 is wanted, 40 is granted.
    const float wanted = std::clamp(covered - lowest, 0.0f, std::max(0.0f, room));
    const float delta = wanted - lift;
    if (delta == 0.0f) return;
    lift = wanted;
    for (const auto& ref : rows)
        if (engine::ui::RectTransform* row = ref.Get())
            row->SetAnchoredPosition(row->anchoredPosition() + engine::Vec2{0.0f, delta});
}

} // namespace game
