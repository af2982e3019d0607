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
        if (clearance && a) clearance->Clear(a->lastRatio > 0 ? a->CoveredHeight() : 0.0f);
    });
    if (area->lastRatio > 0) Clear(area->CoveredHeight());
}

void BannerClearance::OnDestroy() {
    if (BannerArea* area = BannerArea::ins.Get()) area->onSizeChanged.Disconnect(connection_);
}

void BannerClearance::Clear(float covered) {
    // The lowest edge as laid out, before any lift: the canvas height plus the row's offset from
    // the top, less half its height.
    float lowest = std::numeric_limits<float>::max();
    for (const auto& ref : rows) {
        engine::ui::RectTransform* row = ref.Get();
        if (!row) continue;
        engine::ui::RectTransform* parent = row->parentRect();
        const float height = parent ? parent->rect().height : 0.0f;
        const float bottom = height + row->anchoredPosition().y - lift - row->sizeDelta().y * row->pivot().y;
        lowest = std::min(lowest, bottom);
    }
    if (lowest == std::numeric_limits<float>::max()) return;
    const float wanted = std::max(0.0f, covered - lowest);
    const float delta = wanted - lift;
    if (delta == 0.0f) return;
    lift = wanted;
    for (const auto& ref : rows)
        if (engine::ui::RectTransform* row = ref.Get())
            row->SetAnchoredPosition(row->anchoredPosition() + engine::Vec2{0.0f, delta});
}

} // namespace game
