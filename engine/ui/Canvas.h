#pragma once
// The root of a screen of UI. A canvas on a root object covers the whole screen: its object is
// placed at the screen centre and scaled by the canvas scale, so that inside it world space is
// screen pixels and canvas units are reference pixels (CanvasScaler). Canvases draw after the
// world as one render layer, lowest sorting order first (equal orders in the order they were
// enabled), each in hierarchy order; pointers try them the other way round.
//
// A canvas below another canvas is laid out and drawn as part of the one above it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;

/// How a canvas is shown.
enum class RenderMode { SCREEN_SPACE_OVERLAY };

/// A screen of UI.
class Canvas : public Component {
public:
    ENGINE_COMPONENT(Canvas)

    /// The render layer order of the UI (after the world, before later overlays).
    static constexpr int RENDER_LAYER_ORDER = 100;

    int sortingOrder = 0; ///< higher draws on top and takes pointers first
    RenderMode renderMode = RenderMode::SCREEN_SPACE_OVERLAY;

    /// Screen pixels per canvas unit, as of the last layout.
    float scaleFactor() const { return scaleFactor_; }
    /// The canvas rectangle.
    RectTransform* rectTransform();
    /// True when no canvas lies above it.
    bool isRootCanvas() const;
    /// The root canvas an object belongs to, or null.
    static Canvas* RootOf(const GameObject* object);

    /// The logical screen size in pixels.
    static Vec2 ScreenSize();
    /// Sizes the canvas to the screen, then lays out what changed since the last time: the
    /// layout controllers of changed objects place their rectangles, and every changed rectangle
    /// (with all under it) is pushed into its transform.
    void UpdateLayout();
    /// Lays every canvas out in full next time (a change no rectangle sees, as the safe area).
    static void MarkAllLayoutsDirty();
    /// Objects the layout passes have laid out since start (what a frame's pass did, by difference).
    static std::uint64_t LaidOutCount();
    /// Draws the canvas (during a frame's drawing).
    void Draw();

    /// The enabled root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();
    /// The same, written into `out` (cleared first), so that a kept buffer allocates nothing.
    static void RootCanvases(std::vector<Canvas*>& out);
    /// Lays out every root canvas.
    static void UpdateAllLayouts();
    /// Draws every root canvas in drawing order.
    static void DrawAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
    std::uint64_t enableSequence_ = 0;
    std::uint64_t layoutEpoch_ = 0;
};

} // namespace engine::ui
