/*
 * Sets the canvas scaler's match in Awake, again in Start if the scaler's reference resolution
 * differs from the stored one, and on each resolution signal from CanvasHelper.
 */
#include "game/presentation/widgets/CanvasScaleMatchModifier.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/widgets/CanvasHelper.h"

namespace game {

// Scales the screen's height to the reference width and compares. For a 1080x1920 reference, a
// 1536x2048 screen gives 1440, less than 1920, so 1; a 1080x2400 screen gives 2400, so 0.
float CanvasScaleMatchModifier::MatchFor(engine::Vec2 reference, engine::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 0.0f;
    return reference.y > screen.y * reference.x / screen.x ? 1.0f : 0.0f;
}

void CanvasScaleMatchModifier::Awake() {
    canvasScaler = gameObject()->GetComponent<engine::ui::CanvasScaler>();
    UpdateScaleFactor();
    // A desktop window can be resized at any time; refit then rather than on every frame.
    engine::Ref<CanvasScaleMatchModifier> self(this);
    resolutionListener_ = CanvasHelper::onResolutionChange.Connect([self] {
        if (auto* modifier = self.Get()) modifier->UpdateScaleFactor();
    });
}

void CanvasScaleMatchModifier::Start() {
    engine::ui::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler || scaler->referenceResolution == ReferenceResolution) return;
    ReferenceResolution = scaler->referenceResolution;
    // Only the reference has changed, so the stored width is cleared to get past the same-width
    // check in UpdateScaleFactor.
    lastScreenWidth = 0;
    UpdateScaleFactor();
}

void CanvasScaleMatchModifier::OnDestroy() {
    CanvasHelper::onResolutionChange.Disconnect(resolutionListener_);
}

void CanvasScaleMatchModifier::UpdateScaleFactor() {
    engine::ui::CanvasScaler* scaler = canvasScaler.Get();
    const engine::Vec2 screen = engine::ui::Canvas::ScreenSize();
    if (!scaler || screen.x == lastScreenWidth) return;
    lastScreenWidth = screen.x;
    scaler->matchWidthOrHeight = MatchFor(ReferenceResolution, screen);
    engine::ui::Canvas::UpdateAllLayouts();
}

} // namespace game
