#pragma once
// The part every visible UI element shares: a colour, whether pointers hit it, a tint that
// transitions (a button's pressed colour) lay over the colour, and its drawing. Image derives
// from Component and Text from TextLabel, so Graphic is a second base beside them; components
// are found as graphics with GetComponent<Graphic>.

#include "engine/core/Math.h"
#include "engine/gfx/Affine2D.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace engine::gfx {
class Texture;
}

namespace engine::ui {

class RectTransform;

/// Base of the drawn UI elements.
class Graphic {
public:
    virtual ~Graphic() = default;

    Color color = Color::White(); ///< the element's colour
    bool raycastTarget = true;    ///< pointers hit it (and stop there)

    /// The colour multiplier a transition has set (white when none).
    Color tint() const { return tint_; }
    /// Sets the transition colour multiplier.
    void SetTint(Color value) { tint_ = value; }

    /// The component that is this graphic.
    virtual Component& graphicComponent() = 0;
    /// The component that is this graphic.
    virtual const Component& graphicComponent() const = 0;
    /// Its RectTransform (added when missing; null without an object).
    RectTransform* rectTransform();
    /// Enabled on an active object.
    bool IsDrawn() const;
    /// True when a screen point hits it (inside its rectangle).
    virtual bool HitTest(Vec2 screenPoint);
    /// Draws it; the canvas calls this in hierarchy order.
    virtual void DrawGraphic(const UiDrawContext& context) = 0;

    /// The colour it is drawn with in a context: colour, tint and group alpha.
    Color DrawColor(const UiDrawContext& context) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    Graphic& operator=(const Graphic&) = default;

    /// The map from the element's own space to the screen (taken once per draw).
    gfx::Affine2D LocalToScreen() const;
    /// Draws a quad given in the element's own space (corners top-left, top-right,
    /// bottom-right, bottom-left; texture coordinates 0..1 with v from the top; a null texture
    /// fills).
    static void DrawLocalQuad(const gfx::Affine2D& toScreen, const gfx::Texture* texture,
                              const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
                              const UiDrawContext& context);

private:
    Color tint_ = Color::White();
};

} // namespace engine::ui
