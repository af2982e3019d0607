#pragma once
// The one place a screen's canvas gets its scaler: with it come the safe-area and screen-change
// helper and the width-or-height match, so every screen fits the display the same way.

namespace engine {
class GameObject;
namespace ui {
class CanvasScaler;
}
} // namespace engine

namespace game {

/// Adds the canvas scaler, the canvas helper and the scale-match modifier to a screen's canvas
/// object; answers the scaler.
engine::ui::CanvasScaler* AddScreenCanvasScaler(engine::GameObject* canvasObject);

} // namespace game
