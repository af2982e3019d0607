#pragma once
// The strip of the game scene's interface that the bottom banner covers: it keeps the panels it
// lists clear of the banner and tells the game when the banner's size changes, so the tap area
// can move above it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace game {

/// Layout area under the banner.
class BannerArea : public engine::Component {
public:
    ENGINE_COMPONENT(BannerArea)

    /// The shown banner's height divided by its width, in pixels; 0 while no banner shows.
    static inline float heightDevideWidth = 0.0f;
    /// The area of the current scene.
    static inline engine::Ref<BannerArea> ins;

    /// Panels whose lower edge must stay above the banner.
    std::vector<engine::Ref<engine::ui::RectTransform>> listReposition;
    /// Raised after every relayout.
    engine::Signal<> onSizeChanged;
    /// Ratio of the last relayout.
    float lastRatio = -1.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Show();
    void Hide();

    /// Height in canvas units the banner takes (its ratio times the canvas width, plus a margin).
    float CoveredHeight() const;

private:
    void Relayout();
};

} // namespace game
