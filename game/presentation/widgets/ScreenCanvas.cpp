/*
 * Fits a canvas object with three components in one call, the scaler first, so it is already in
 * place when the helper and the match modifier are added.
 */
#include "game/presentation/widgets/ScreenCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "game/presentation/widgets/CanvasHelper.h"
#include "game/presentation/widgets/CanvasScaleMatchModifier.h"

namespace game {

engine::ui::CanvasScaler* AddScreenCanvasScaler(engine::GameObject* canvasObject) {
    auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
    canvasObject->AddComponent<CanvasHelper>();
    canvasObject->AddComponent<CanvasScaleMatchModifier>();
    return scaler;
}

} // namespace game
