/*
 * Watches the shared banner ratio each frame and, when it changes, resizes the strip, raises the
 * listed panels and then signals the new size, so listeners see the finished layout.
 */
#include "game/presentation/flow/BannerArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Space kept between the banner and the panels above it.
constexpr float MARGIN = 10.0f;
} // namespace

void BannerArea::Awake() {
    ins = engine::Ref<BannerArea>(this);
    // Drawn above its siblings.
    transform()->SetAsLastSibling();
}

void BannerArea::OnDestroy() {
    // A newer area may have taken over ins already; only the own entry is cleared.
    if (ins.Get() == this) ins = {};
}

void BannerArea::Show() {
    gameObject()->SetActive(true);
}

void BannerArea::Hide() {
    gameObject()->SetActive(false);
}

float BannerArea::CoveredHeight() const {
    engine::Transform* parent = transform()->parent();
    auto* canvasRect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    const float width = canvasRect ? canvasRect->rect().width : 720.0f;
    // For a width of 720 and a ratio of 0.15 this is 108 + 10 = 118.
    return width * lastRatio + MARGIN;
}

void BannerArea::Update() {
    // lastRatio starts at -1, so the first Update lays out even without a banner.
    if (heightDevideWidth == lastRatio) return;
    // Stored before Relayout, because CoveredHeight computes from lastRatio.
    lastRatio = heightDevideWidth;
    Relayout();
}

void BannerArea::Relayout() {
    const float h = CoveredHeight();
    if (auto* own = gameObject()->GetComponent<engine::ui::RectTransform>()) {
        const engine::Vec2 size = own->sizeDelta();
        own->SetSizeDelta({size.x, h - own->anchoredPosition().y});
    }
    for (const auto& ref : listReposition) {
        engine::ui::RectTransform* panel = ref.Get();
        if (!panel) continue;
        panel->SetOffsetMin({panel->offsetMin().x, h});
    }
    onSizeChanged.Emit();
}

} // namespace game
