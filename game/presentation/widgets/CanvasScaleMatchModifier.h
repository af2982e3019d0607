#pragma once
// Chooses whether a screen's canvas scales with the display's width or its height: the width on
// screens as narrow as the reference or narrower, the height on relatively wider ones (a tablet),
// so the layout never spills off the sides.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

/// Keeps the canvas scaler's width-or-height match fitted to the screen's shape.
class CanvasScaleMatchModifier : public engine::Component {
public:
    ENGINE_COMPONENT(CanvasScaleMatchModifier)

    engine::Vec2 ReferenceResolution = engine::ui::CanvasScaler::DEFAULT_REFERENCE_RESOLUTION;
    float lastScreenWidth = 0;
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;

    /// The match for a screen of that size: 1 (height) when it is relatively wider than the
    /// reference, else 0 (width).
    static float MatchFor(engine::Vec2 reference, engine::Vec2 screen);

    void Awake() override;
    /// Takes the scaler's reference resolution, which a scene may set after adding the scaler.
    void Start() override;
    void OnDestroy() override;
    /// Refits the match when the screen's width changed since the last time.
    void UpdateScaleFactor();

private:
    engine::SignalConnection resolutionListener_{};
};

} // namespace game
